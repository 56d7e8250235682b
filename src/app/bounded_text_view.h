#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QTextLayout;

namespace pairfield {

// A text shown as plain text, never as markup, within a width and a number of lines: it is
// broken into lines at its line breaks (CR, LF, CR LF), long lines wrap at a blank or, where
// a line has none, at any character, and a text with more lines than fit is cut, its last
// shown line ending in "…". However long the text, only what can be shown is laid out.
class BoundedTextView : public QWidget {
    Q_OBJECT

public:
    // Laid out at once in the parent's font; maxLines is at least 1.
    BoundedTextView(const QString& text, int maxWidth, int maxLines, QWidget* parent);
    ~BoundedTextView() override;

    // The lines as shown, joined by "\n".
    QString ShownText() const;
    bool IsCut() const { return cut_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AddLine(const QString& line);

    QStringList lines_;
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    bool cut_ = false;
    qreal width_ = 0;
};

} // namespace pairfield
