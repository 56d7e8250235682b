#pragma once

#include "command/field_texts.h"
#include "command/recalculation_command.h"

#include <QMargins>
#include <QWidget>

class QLabel;

namespace pairfield {

class FieldEdit;
class FieldGroupBox;
class FocusFrameButton;

// The calculator's one window. Its controls are laid out from the table in form1_layout.cpp;
// apart from the recalculation it has no behaviour of its own beyond the rules of its
// controls, and Enter without Shift, Ctrl or Alt anywhere in it clicks Button1.
class TForm1 : public QWidget, private FieldTexts {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The recalculation, run on every click of Button1.
    void Button1Click(QObject* sender);

    // The controls, in the order of the form's declaration.
    FieldGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    FieldEdit* Edit1 = nullptr;
    FieldEdit* Edit3 = nullptr;
    FieldEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    FieldEdit* Edit4 = nullptr;
    QLabel* Label5 = nullptr;
    FieldEdit* Edit5 = nullptr;
    FieldGroupBox* GroupBox3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    FieldEdit* Edit9 = nullptr;
    FieldEdit* Edit11 = nullptr;
    FieldGroupBox* GroupBox4 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr;
    FieldEdit* Edit10 = nullptr;
    FieldEdit* Edit12 = nullptr;
    FieldEdit* Edit15 = nullptr;
    QLabel* Label15 = nullptr;
    FieldEdit* Edit17 = nullptr;
    QLabel* Label17 = nullptr;
    FocusFrameButton* Button1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::string ReadText(FieldId field) override;
    void WriteText(FieldId field, const std::string& text) override;
    FieldEdit* Field(FieldId field) const;
    void CentreOnPrimaryScreen(const QMargins& frame);
    void SizeLabelsToTheirCaptions();

    RecalculationCommand recalculation_;
    bool placed_ = false;
    bool frameKnown_ = false; // when placed
};

// The only instance, set when it is created.
extern TForm1* Form1;

} // namespace pairfield
