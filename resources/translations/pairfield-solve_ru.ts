<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandText</name>
    <message>
        <source>the numbers mix &quot;.&quot; and &quot;,&quot; as decimal separator: &apos;%1&apos; has a point and &apos;%2&apos; a comma; write all of them alike</source>
        <translation>в числах смешаны десятичные разделители «.» и «,»: в «%1» стоит точка, а в «%2» запятая; запишите все числа одинаково</translation>
    </message>
    <message>
        <source>the exact solution cannot resolve every cable within the tolerances to its promised relative accuracy of 1e-9</source>
        <translation>точное решение не может разрешить каждый кабель в пределах допусков с обещанной относительной точностью 1e-9</translation>
    </message>
    <message>
        <source>the window&apos;s model fails (&quot;%1&quot;): %2</source>
        <translation>модель калькулятора не справляется («%1»): %2</translation>
    </message>
    <message>
        <source>the exact solution fails: %1</source>
        <translation>точное решение не найдено: %1</translation>
    </message>
    <message>
        <source>no worst case over the tolerances: %1</source>
        <translation>наихудшего случая в пределах допусков нет: %1</translation>
    </message>
    <message>
        <source>--sweep takes NAME=FROM:TO:STEPS, such as sheath-radius=2.6:10:50, not &apos;%1&apos;</source>
        <translation>--sweep принимает ИМЯ=ОТ:ДО:ШАГОВ, например sheath-radius=2.6:10:50, а не «%1»</translation>
    </message>
    <message>
        <source>--sweep cannot vary &apos;%1&apos;: it varies one of %2</source>
        <translation>--sweep не может менять «%1»: он меняет одно из %2</translation>
    </message>
    <message>
        <source>--sweep takes a whole number of steps from 1 to 1000000, not &apos;%1&apos;</source>
        <translation>--sweep принимает целое число шагов от 1 до 1000000, а не «%1»</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --%2</source>
        <translation>--%1 нельзя использовать вместе с --%2</translation>
    </message>
    <message>
        <source>--%1 takes nothing else</source>
        <translation>--%1 не принимает ничего больше</translation>
    </message>
    <message>
        <source>--log needs --sweep</source>
        <translation>--log требует --sweep</translation>
    </message>
    <message>
        <source>--plot needs --sweep</source>
        <translation>--plot требует --sweep</translation>
    </message>
    <message>
        <source>--log-scale needs --map</source>
        <translation>--log-scale требует --map</translation>
    </message>
    <message>
        <source>--safety needs --strength</source>
        <translation>--safety требует --strength</translation>
    </message>
    <message>
        <source>--%1 draws PNG or SVG, as the file&apos;s name ends in .png or .svg (&quot;-&quot; is a PNG on standard output), and cannot draw &apos;%2&apos;</source>
        <translation>--%1 рисует PNG или SVG, смотря по окончанию имени файла, .png или .svg («-» — PNG в стандартный вывод), и не может нарисовать «%2»</translation>
    </message>
    <message>
        <source>--csv reads its numbers from the file; it takes no numbers of its own, and one file at most</source>
        <translation>--csv читает числа из файла; своих чисел он не принимает, а файл — не более одного</translation>
    </message>
    <message>
        <source>--json and --map - cannot both write to standard output</source>
        <translation>--json и --map - не могут оба писать в стандартный вывод</translation>
    </message>
    <message>
        <source>expected five numbers, 2r 2d R U εr, and got %1</source>
        <translation>ожидалось пять чисел, 2r 2d R U εr, а получено %1</translation>
    </message>
    <message>
        <source>no numbers given</source>
        <translation>числа не заданы</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 задан дважды</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 не принимает значения</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 требует значения</translation>
    </message>
    <message>
        <source>the header names %1 twice, in columns %2 and %3</source>
        <translation>заголовок называет %1 дважды, в столбцах %2 и %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1 filled fields where the header has %2 columns: the columns may have shifted, so the row is left unsolved</source>
        <translation>заполненных полей %1, а столбцов в заголовке %2: столбцы могли сдвинуться, поэтому строка не решена</translation>
    </message>
    <message>
        <source>the row ends before its column %1</source>
        <translation>строка кончается раньше своего столбца %1</translation>
    </message>
    <message>
        <source>a quote opens a field here and is never closed</source>
        <translation>здесь кавычка открывает поле и нигде не закрывается</translation>
    </message>
    <message>
        <source>a quoted field is followed by other text before the next separator</source>
        <translation>за полем в кавычках до следующего разделителя стоит другой текст</translation>
    </message>
    <message>
        <source>a quote opens a field here that runs over the next lines into the numbers</source>
        <translation>здесь кавычка открывает поле, которое уходит на следующие строки, в числа</translation>
    </message>
    <message>
        <source>|E|, V/mm</source>
        <translation>|E|, В/мм</translation>
    </message>
    <message>
        <source>no field: U = 0</source>
        <translation>поля нет: U = 0</translation>
    </message>
    <message>
        <source>1: %1 V/mm</source>
        <translation>1: %1 В/мм</translation>
    </message>
    <message>
        <source>max %1 V/mm</source>
        <translation>макс. %1 В/мм</translation>
    </message>
    <message>
        <source>1 = max: %1 V/mm</source>
        <translation>1 = макс.: %1 В/мм</translation>
    </message>
    <message>
        <source>sheath max %1 V/mm</source>
        <translation>макс. на оболочке %1 В/мм</translation>
    </message>
    <message>
        <source>Exact field of the screened pair</source>
        <translation>Точное поле экранированной пары</translation>
    </message>
    <message>
        <source>There is no field anywhere: the voltage between the conductors is zero.</source>
        <translation>Поля нет нигде: напряжение между жилами равно нулю.</translation>
    </message>
    <message>
        <source>At point 1: exact %1 V/mm; the window&apos;s model %2 V/mm (%3 %).</source>
        <translation>В точке 1: точное решение %1 В/мм; модель калькулятора %2 В/мм (%3 %).</translation>
    </message>
    <message>
        <source>At point 1: exact %1 V/mm; the window&apos;s model fails (&quot;%2&quot;).</source>
        <translation>В точке 1: точное решение %1 В/мм; модель калькулятора не справляется («%2»).</translation>
    </message>
    <message>
        <source>Strongest on the conductors: %1 V/mm, on the negative conductor, %2° from its point facing the other;  on the sheath: %3 V/mm.</source>
        <translation>Наибольшее на жилах: %1 В/мм, на отрицательной жиле, %2° от её точки, обращённой к другой;  на оболочке: %3 В/мм.</translation>
    </message>
    <message>
        <source>Strongest on the conductors: %1 V/mm, %2° from point 1;  on the sheath: %3 V/mm.</source>
        <translation>Наибольшее на жилах: %1 В/мм, %2° от точки 1;  на оболочке: %3 В/мм.</translation>
    </message>
    <message>
        <source>the conductor diameter must be positive: 2r = %1 mm</source>
        <translation>диаметр жилы должен быть положительным: 2r = %1 мм</translation>
    </message>
    <message>
        <source>the diameter of the negative conductor must be positive: --diameter2 = %1 mm</source>
        <translation>диаметр отрицательной жилы должен быть положительным: --diameter2 = %1 мм</translation>
    </message>
    <message>
        <source>the spacing must be positive: 2d = %1 mm</source>
        <translation>расстояние между жилами должно быть положительным: 2d = %1 мм</translation>
    </message>
    <message>
        <source>the sheath radius must be positive: R = %1 mm</source>
        <translation>радиус оболочки должен быть положительным: R = %1 мм</translation>
    </message>
    <message>
        <source>the permittivity must be positive: εr = %1</source>
        <translation>диэлектрическая проницаемость должна быть положительной: εr = %1</translation>
    </message>
    <message>
        <source>the conductors touch or overlap: 2d = %1 mm is not more than 2r = %2 mm</source>
        <translation>жилы касаются или перекрываются: 2d = %1 мм не больше 2r = %2 мм</translation>
    </message>
    <message>
        <source>the conductors touch or overlap: their centres are %1 mm apart, not more than their radii together, %2 mm</source>
        <translation>жилы касаются или перекрываются: их центры в %1 мм друг от друга, не дальше суммы радиусов, %2 мм</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>положительная</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>отрицательная</translation>
    </message>
    <message>
        <source>a conductor touches or crosses the sheath: d + r = %1 mm is not less than R = %2 mm</source>
        <translation>жила касается оболочки или пересекает её: d + r = %1 мм не меньше R = %2 мм</translation>
    </message>
    <message>
        <source>the %1 conductor touches or crosses the sheath: its centre is %2 mm from the axis, and with its radius %3 mm it reaches R = %4 mm</source>
        <translation>%1 жила касается оболочки или пересекает её: её центр в %2 мм от оси, и с радиусом %3 мм она достаёт до R = %4 мм</translation>
    </message>
    <message>
        <source>the diameter tolerance %1 mm lets a conductor&apos;s diameter, %2 mm, vanish</source>
        <translation>допуск на диаметр %1 мм позволяет диаметру жилы, %2 мм, обратиться в нуль</translation>
    </message>
    <message>
        <source>within the tolerances a conductor can touch the sheath: it can reach %1 mm from the axis, and R = %2 mm</source>
        <translation>в пределах допусков жила может коснуться оболочки: она достаёт до %1 мм от оси, а R = %2 мм</translation>
    </message>
    <message>
        <source>a result of the window&apos;s model lies beyond the range of double-precision numbers</source>
        <translation>результат модели калькулятора выходит за пределы чисел двойной точности</translation>
    </message>
    <message>
        <source>the window&apos;s model loses this geometry to rounding: R is %1 times d, and r is %2 times d</source>
        <translation>модель калькулятора теряет эту геометрию в округлениях: R/d = %1, r/d = %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>cannot draw the map: the exact solution fails: %1</source>
        <translation>не удаётся нарисовать карту: точное решение не найдено: %1</translation>
    </message>
    <message>
        <source>the map</source>
        <translation>карту</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos; to its end: %2</source>
        <translation>не удаётся дочитать «%1» до конца: %2</translation>
    </message>
    <message>
        <source>the plot</source>
        <translation>график</translation>
    </message>
    <message>
        <source>Try &apos;pairfield-solve --help&apos;.</source>
        <translation>Попробуйте «pairfield-solve --help».</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1 to &apos;%2&apos;: %3</source>
        <translation>не удаётся записать %1 в «%2»: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1 lies beyond the range of double-precision numbers</source>
        <translation>%1 выходит за пределы чисел двойной точности</translation>
    </message>
    <message>
        <source>with no voltage there is no field to hold against the insulation&apos;s strength</source>
        <translation>без напряжения нет поля, которое можно сравнить с электрической прочностью изоляции</translation>
    </message>
    <message>
        <source>--%1: %2</source>
        <translation>--%1: %2</translation>
    </message>
    <message>
        <source>--%1 must not be negative, and is &apos;%2&apos;</source>
        <translation>--%1 не может быть отрицательным, а он равен «%2»</translation>
    </message>
    <message>
        <source>--%1 must be positive, and is &apos;%2&apos;</source>
        <translation>--%1 должен быть положительным, а он равен «%2»</translation>
    </message>
    <message>
        <source>--sweep: %1</source>
        <translation>--sweep: %1</translation>
    </message>
    <message>
        <source>the strongest point leaves point 1</source>
        <translation>наибольшее поле уходит из точки 1</translation>
    </message>
    <message>
        <source>the strongest point returns to point 1</source>
        <translation>наибольшее поле возвращается в точку 1</translation>
    </message>
    <message>
        <source>;  %1 from %2 to %3%4 in %5 steps</source>
        <translation>;  %1 от %2 до %3%4, шагов: %5</translation>
    </message>
    <message>
        <source> of equal ratio</source>
        <translation> (шаги равного отношения)</translation>
    </message>
    <message>
        <source>the window: field at point 1</source>
        <translation>калькулятор: поле в точке 1</translation>
    </message>
    <message>
        <source>exact: field at point 1</source>
        <translation>точное решение: поле в точке 1</translation>
    </message>
    <message>
        <source>exact: strongest field on the conductors</source>
        <translation>точное решение: наибольшее поле на жилах</translation>
    </message>
    <message>
        <source>exact: working capacitance C</source>
        <translation>точное решение: рабочая ёмкость C</translation>
    </message>
    <message>
        <source>exact: differential impedance Zdiff</source>
        <translation>точное решение: дифференциальное волновое сопротивление Zdiff</translation>
    </message>
    <message>
        <source>A sweep of the screened pair: the field, and the line&apos;s capacitance and impedance</source>
        <translation>Развёртка экранированной пары: поле, ёмкость и волновое сопротивление линии</translation>
    </message>
    <message>
        <source>C, pF/m</source>
        <translation>C, пФ/м</translation>
    </message>
    <message>
        <source>Zdiff, Ω</source>
        <translation>Zdiff, Ом</translation>
    </message>
    <message>
        <source>The window shows
</source>
        <translation>Окно показывает
</translation>
    </message>
    <message>
        <source>field at point 1, V/mm</source>
        <translation>поле в точке 1, В/мм</translation>
    </message>
    <message>
        <source>x of point 1, mm</source>
        <translation>x точки 1, мм</translation>
    </message>
    <message>
        <source>y of point 1, mm</source>
        <translation>y точки 1, мм</translation>
    </message>
    <message>
        <source>The window shows the error &quot;%1&quot;: %2.
</source>
        <translation>Окно показывает ошибку «%1»: %2.
</translation>
    </message>
    <message>
        <source>The exact solution fails: %1.
</source>
        <translation>Точное решение не найдено: %1.
</translation>
    </message>
    <message>
        <source>model</source>
        <translation>модель</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точное решение</translation>
    </message>
    <message>
        <source>model&apos;s error</source>
        <translation>ошибка модели</translation>
    </message>
    <message>
        <source>capacitance, pF/m</source>
        <translation>ёмкость, пФ/м</translation>
    </message>
    <message>
        <source>Maxwell capacitances, pF/m</source>
        <translation>ёмкости Максвелла, пФ/м</translation>
    </message>
    <message>
        <source>partial capacitances, pF/m</source>
        <translation>частичные ёмкости, пФ/м</translation>
    </message>
    <message>
        <source>impedances, Ω</source>
        <translation>волновые сопротивления, Ом</translation>
    </message>
    <message>
        <source>The exact field is zero everywhere: there is no voltage between the conductors.
</source>
        <translation>Точное поле всюду равно нулю: напряжения между жилами нет.
</translation>
    </message>
    <message>
        <source>%1 V/mm, %2° (x = %3 mm, y = %4 mm)</source>
        <translation>%1 В/мм, %2° (x = %3 мм, y = %4 мм)</translation>
    </message>
    <message>
        <source>Exact maxima, the angles counted counter-clockwise from the point facing the other conductor&apos;s centre (point 1 on the positive conductor):
</source>
        <translation>Точные максимумы, углы отсчитаны против часовой стрелки от точки, обращённой к центру другой жилы (на положительной жиле это точка 1):
</translation>
    </message>
    <message>
        <source>on the positive conductor</source>
        <translation>на положительной жиле</translation>
    </message>
    <message>
        <source>on the negative conductor</source>
        <translation>на отрицательной жиле</translation>
    </message>
    <message>
        <source>on the sheath</source>
        <translation>на оболочке</translation>
    </message>
    <message>
        <source>%1 V/mm (x = %2 mm, y = %3 mm)</source>
        <translation>%1 В/мм (x = %2 мм, y = %3 мм)</translation>
    </message>
    <message>
        <source>The exact solution reaches a boundary residual of %1; it promises a relative accuracy of 1e-9.
</source>
        <translation>Точное решение достигает невязки на границе %1; оно обещает относительную точность 1e-9.
</translation>
    </message>
    <message>
        <source>no worst case: %1.
</source>
        <translation>наихудшего случая нет: %1.
</translation>
    </message>
    <message>
        <source>strongest field</source>
        <translation>наибольшее поле</translation>
    </message>
    <message>
        <source>%1 V/mm %2, %3° (x = %4 mm, y = %5 mm)</source>
        <translation>%1 В/мм %2, %3° (x = %4 мм, y = %5 мм)</translation>
    </message>
    <message>
        <source>With no voltage there is no field to hold against the insulation&apos;s strength.
</source>
        <translation>Без напряжения нет поля, которое можно сравнить с электрической прочностью изоляции.
</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 pairfield developers.
License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 разработчики pairfield.
Лицензия MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Это свободная программа: вы можете изменять и распространять её.
НЕТ НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.
</translation>
    </message>
    <message>
        <source>Zcomm, Ω</source>
        <translation>Zcomm, Ом</translation>
    </message>
    <message>
        <source>%1; neither part can solve this geometry (the window&apos;s model: &quot;%2&quot;)</source>
        <translation>%1; эту геометрию не решает ни одна из частей (модель калькулятора: «%2»)</translation>
    </message>
    <message>
        <source>%1; the exact solution refuses this geometry, the window&apos;s model gives its result</source>
        <translation>%1; точное решение эту геометрию не принимает, модель калькулятора даёт свой результат</translation>
    </message>
    <message>
        <source>--plot - and the sweep&apos;s rows cannot both write to standard output</source>
        <translation>--plot - и строки развёртки не могут обе писать в стандартный вывод</translation>
    </message>
    <message>
        <source>--sweep varies %1, which --%2 sets too</source>
        <translation>--sweep меняет %1, который задаёт и --%2</translation>
    </message>
    <message>
        <source>line %1, the header: %2</source>
        <translation>строка %1, заголовок: %2</translation>
    </message>
    <message>
        <source> (numbers in a file whose fields are separated by &quot;%1&quot; are written with &quot;%2&quot;)</source>
        <translation> (в файле, где поля разделены «%1», числа пишутся с «%2»)</translation>
    </message>
    <message>
        <source>%1 rows done</source>
        <translation>решено строк: %1</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>within the tolerances the conductors can touch: their centres, %1 mm apart, can each move %2 mm, and their radii add up to as much as %3 mm</source>
        <translation>в пределах допусков жилы могут коснуться: их центры, в %1 мм друг от друга, могут сдвинуться каждый на %2 мм, а сумма радиусов доходит до %3 мм</translation>
    </message>
    <message>
        <source>rows that could not be solved: %1 of %2, on the lines %3; the error column says why</source>
        <translation>не решены строки: %1 из %2, номера строк: %3; причина — в столбце error</translation>
    </message>
    <message>
        <source>--log makes steps of equal ratio, which needs ends of one sign and neither zero</source>
        <translation>--log делает шаги равного отношения, а для этого концы должны быть одного знака и не равны нулю</translation>
    </message>
    <message>
        <source>The most stressed point of the positive conductor is NOT point 1: the field is strongest %1° from it%2; its ratio to the field at point 1 is %3</source>
        <translation>Наиболее напряжённая точка положительной жилы — НЕ точка 1: поле сильнее всего в %1° от неё%2; его отношение к полю в точке 1 — %3</translation>
    </message>
    <message>
        <source> (the side facing away from the other conductor)</source>
        <translation> (сторона, обращённая от другой жилы)</translation>
    </message>
    <message>
        <source>, to what the window shows %1</source>
        <translation>, к показанному окном — %1</translation>
    </message>
    <message>
        <source>The field is strongest on the negative conductor: its ratio to the positive one&apos;s strongest is %1.
</source>
        <translation>Поле сильнее всего на отрицательной жиле: его отношение к наибольшему на положительной — %1.
</translation>
    </message>
    <message>
        <source>Within the tolerances (each centre within %1 mm of its nominal place, each diameter within %2 mm of its own):
</source>
        <translation>В пределах допусков (каждый центр в пределах %1 мм от своего номинального места, каждый диаметр в пределах %2 мм от своего):
</translation>
    </message>
    <message>
        <source>with the centres moved by %1 mm and %2 mm, the diameters %3 mm and %4 mm</source>
        <translation>при сдвиге центров на %1 мм и %2 мм, диаметрах %3 мм и %4 мм</translation>
    </message>
    <message>
        <source>(beyond the range of double-precision numbers)</source>
        <translation>(за пределами чисел двойной точности)</translation>
    </message>
    <message>
        <source>The insulation (strength %1 kV/mm, safety factor %2) allows at most U = %3; the utilisation factor is %4</source>
        <translation>Изоляция (электрическая прочность %1 кВ/мм, коэффициент запаса %2) допускает не более U = %3; коэффициент использования %4</translation>
    </message>
    <message>
        <source>; within the tolerances at most U = %1</source>
        <translation>; в пределах допусков не более U = %1</translation>
    </message>
    <message>
        <source>The real cable: the negative conductor&apos;s diameter %1 mm; the positive conductor&apos;s centre moved by %2 mm, the negative one&apos;s by %3 mm.</source>
        <translation>Реальный кабель: диаметр отрицательной жилы %1 мм; центр положительной жилы сдвинут на %2 мм, отрицательной — на %3 мм.</translation>
    </message>
    <message>
        <source>The window&apos;s model knows only the five nominal numbers.</source>
        <translation>Модель калькулятора знает только пять номинальных чисел.</translation>
    </message>
    <message>
        <source>white lines: equipotentials every U/20</source>
        <translation>белые линии: эквипотенциали через U/20</translation>
    </message>
    <message>
        <source>it cannot resolve gaps this narrow to its promised relative accuracy of 1e-9: the narrowest, %1 mm, is %2 times the radius of the thinner conductor</source>
        <translation>оно не может разрешить столь узкие зазоры с обещанной относительной точностью 1e-9: самый узкий, %1 мм, составляет %2 от радиуса более тонкой жилы</translation>
    </message>
    <message>
        <source>it cannot resolve sizes this far apart to its promised relative accuracy of 1e-9: R is %1 times d, and r is %2 times d</source>
        <translation>оно не может разрешить столь разные размеры с обещанной относительной точностью 1e-9: R/d = %1, r/d = %2</translation>
    </message>
    <message>
        <source>one row of %1 could not be solved, on line %2; the error column says why</source>
        <translation>не решена одна строка из %1, номер строки: %2; причина — в столбце error</translation>
    </message>
    <message>
        <source>the header (line %1) holds a carriage return (CR) that ends no line: lines ended by CR alone are not read; save the file with CR LF or LF line ends</source>
        <translation>в заголовке (строка %1) есть возврат каретки (CR), который не завершает строку: строки, завершённые одним CR, не читаются; сохраните файл с концами строк CR LF или LF</translation>
    </message>
    <message>
        <source>the header (line %1) has no &quot;,&quot; or &quot;;&quot; between its names: the fields must be separated by either</source>
        <translation>в заголовке (строка %1) между именами нет ни «,», ни «;»: поля должны разделяться одним из них</translation>
    </message>
    <message>
        <source>the header (line %1) holds NUL bytes, as a text in UTF-16 (&quot;Unicode text&quot;) does: save the file as CSV in UTF-8</source>
        <translation>в заголовке (строка %1) есть байты NUL, как в тексте в кодировке UTF-16 («текст Юникод»): сохраните файл как CSV в UTF-8</translation>
    </message>
    <message>
        <source>--plot draws PNG or SVG, as the file&apos;s name ends in .png or .svg, and cannot draw &apos;%1&apos;</source>
        <translation>--plot рисует PNG или SVG, смотря по окончанию имени файла, .png или .svg, и не может нарисовать «%1»</translation>
    </message>
    <message>
        <source>points that could not be solved: %1 of %2, at %3 = %4; the error column says why</source>
        <translation>не решены точки: %1 из %2, при %3 = %4; причина — в столбце error</translation>
    </message>
    <message>
        <source>;  %1 steps</source>
        <translation>;  шагов: %1</translation>
    </message>
    <message>
        <source>--tolerance takes OFFSET or OFFSET:DIAMETER, in mm, not &apos;%1&apos;</source>
        <translation>--tolerance принимает СДВИГ или СДВИГ:ДИАМЕТР, в мм, а не «%1»</translation>
    </message>
    <message>
        <source>its %1 is empty</source>
        <translation>поле %1 пусто</translation>
    </message>
    <message>
        <source> (numbers are read without thousands separators: format the cells as numbers without them before the export)</source>
        <translation> (числа читаются без разделителей разрядов: перед экспортом задайте ячейкам числовой формат без них)</translation>
    </message>
    <message>
        <source>Screened pair: %1
</source>
        <translation>Экранированная пара: %1
</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>the header (line %1) lacks %2; it must name the columns %3, in any order</source>
        <translation>в заголовке (строка %1) нет: %2; он должен называть столбцы %3, в любом порядке</translation>
    </message>
    <message>
        <source>the input is empty: it needs a header line naming the columns %1</source>
        <translation>входные данные пусты: нужна строка заголовка со столбцами %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>solve every row of FILE (standard input when none is given, or &quot;-&quot;), results as CSV on standard output; the header names the columns %1 and maybe %2; other columns are carried through; with &quot;,&quot; between fields numbers take &quot;.&quot;, with &quot;;&quot; they take &quot;,&quot;</source>
        <translation>решить каждую строку ФАЙЛА (стандартного ввода, если файл не задан или «-»), результаты — CSV в стандартный вывод; заголовок называет столбцы %1 и, возможно, %2; прочие столбцы переносятся без изменений; при «,» между полями числа пишутся с «.», при «;» — с «,»</translation>
    </message>
    <message>
        <source>vary one input in STEPS equal steps (1 to 1000000; STEPS + 1 points), a CSV row each; NAME is %1</source>
        <translation>менять один вход ШАГОВ равными шагами (от 1 до 1000000; ШАГОВ + 1 точка), по строке CSV на точку; ИМЯ — %1</translation>
    </message>
    <message>
        <source>conductor diameter, mm</source>
        <translation>диаметр жилы, мм</translation>
    </message>
    <message>
        <source>centre-to-centre spacing, mm</source>
        <translation>расстояние между центрами жил, мм</translation>
    </message>
    <message>
        <source>inner radius of the sheath, mm</source>
        <translation>внутренний радиус оболочки, мм</translation>
    </message>
    <message>
        <source>voltage between the conductors, V</source>
        <translation>напряжение между жилами, В</translation>
    </message>
    <message>
        <source>relative permittivity of the insulation</source>
        <translation>относительная диэлектрическая проницаемость изоляции</translation>
    </message>
    <message>
        <source>the negative conductor&apos;s diameter (2r is the positive&apos;s)</source>
        <translation>диаметр отрицательной жилы (2r — диаметр положительной)</translation>
    </message>
    <message>
        <source>the positive conductor&apos;s centre moved from (-d, 0) along x</source>
        <translation>сдвиг центра положительной жилы от (-d, 0) по x</translation>
    </message>
    <message>
        <source>the positive conductor&apos;s centre moved from (-d, 0) along y</source>
        <translation>сдвиг центра положительной жилы от (-d, 0) по y</translation>
    </message>
    <message>
        <source>the negative conductor&apos;s centre moved from (+d, 0) along x</source>
        <translation>сдвиг центра отрицательной жилы от (+d, 0) по x</translation>
    </message>
    <message>
        <source>the negative conductor&apos;s centre moved from (+d, 0) along y</source>
        <translation>сдвиг центра отрицательной жилы от (+d, 0) по y</translation>
    </message>
    <message>
        <source>Usage: pairfield-solve [OPTION]... 2r 2d R U εr
       pairfield-solve --csv [FILE] [OPTION]...
       pairfield-solve --sweep NAME=FROM:TO:STEPS [OPTION]... 2r 2d R U εr

The exact electrostatic field of a screened pair, beside the result of the
pairfield calculator, which computes it by the method of images.

</source>
        <translation>Использование:
  pairfield-solve [ПАРАМЕТР]... 2r 2d R U εr
  pairfield-solve --csv [ФАЙЛ] [ПАРАМЕТР]...
  pairfield-solve --sweep ИМЯ=ОТ:ДО:ШАГОВ [ПАРАМЕТР]... 2r 2d R U εr

Точное электростатическое поле экранированной пары рядом с результатом
калькулятора pairfield, который считает его методом зеркальных изображений.

</translation>
    </message>
    <message>
        <source>Numbers are written as in the calculator, with &quot;.&quot; or &quot;,&quot; as decimal
separator, the same in all of them.

A real cable:
</source>
        <translation>Числа пишутся как в калькуляторе, с «.» или «,» в качестве десятичного
разделителя, во всех числах одинаково.

Реальный кабель:
</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <source>
Design studies:
</source>
        <translation>
Проектные расчёты:
</translation>
    </message>
    <message>
        <source>  --csv[=FILE]</source>
        <translation>  --csv[=ФАЙЛ]</translation>
    </message>
    <message>
        <source>  --sweep=NAME=FROM:TO:STEPS</source>
        <translation>  --sweep=ИМЯ=ОТ:ДО:ШАГОВ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не является допустимым числом</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>число выходит за пределы чисел двойной точности</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Within the tolerance (each centre within %1 mm of its nominal place):
</source>
        <translation>В пределах допуска (каждый центр в пределах %1 мм от своего номинального места):
</translation>
    </message>
    <message>
        <source>every number must be finite</source>
        <translation>все числа должны быть конечными</translation>
    </message>
    <message>
        <source>the tolerances must be finite and not negative</source>
        <translation>допуски должны быть конечными и неотрицательными</translation>
    </message>
    <message>
        <source>lines %1 to %2: a quoted field in column %3 (&quot;%4&quot;) runs over them; it is read as one field, line breaks included, as spreadsheets read it</source>
        <translation>строки с %1 по %2: поле в кавычках в столбце %3 («%4») занимает их все; оно читается как одно поле вместе с переводами строк, как его читают электронные таблицы</translation>
    </message>
    <message>
        <source>rows read: %1, from %2 lines; quoted fields that run over more than one line: %3, each told above</source>
        <translation>прочитано записей: %1 из %2 строк; полей в кавычках, занимающих больше одной строки: %3, каждое названо выше</translation>
    </message>
    <message>
        <source>--safety %1 is below 1: the voltage allowed then lets the strongest field exceed the insulation&apos;s strength</source>
        <translation>--safety %1 меньше 1: при допустимом тогда напряжении наибольшее поле превышает электрическую прочность изоляции</translation>
    </message>
    <message>
        <source>the relative permittivity must be at least 1, since no insulation carries a wave faster than light: εr = %1</source>
        <translation>относительная диэлектрическая проницаемость должна быть не меньше 1, ведь ни в какой изоляции волна не распространяется быстрее света: εr = %1</translation>
    </message>
    <message>
        <source>its fields in V/m lie beyond the range of double-precision numbers</source>
        <translation>его поля в В/м выходят за пределы чисел двойной точности</translation>
    </message>
    <message>
        <source> (the row&apos;s quoted numbers are written with decimal commas, so its other numbers must be too)</source>
        <translation> (числа этой строки в кавычках записаны с десятичной запятой, значит, и остальные её числа должны быть записаны так же)</translation>
    </message>
    <message>
        <source>the header names %1 result columns of an earlier run, from column %2 on: they are left out, and this run&apos;s results follow each row</source>
        <translation>в заголовке есть столбцы результатов прежнего расчёта: %1, начиная со столбца %2; они опускаются, а за каждой строкой следуют результаты этого расчёта</translation>
    </message>
    <message>
        <source>a NUL byte stands here, which no text holds: the input is not CSV and is read no further</source>
        <translation>здесь стоит нулевой байт (NUL), какого не бывает в тексте: вход — не CSV и дальше не читается</translation>
    </message>
    <message>
        <source>the line has no &quot;,&quot; or &quot;;&quot; in its first %1 bytes, as a header would have: the input is read no further</source>
        <translation>в первых %1 байтах строки нет ни «,», ни «;», какие были бы в заголовке: вход дальше не читается</translation>
    </message>
    <message>
        <source>%1; the row is left unsolved and the next line is read as the next row</source>
        <translation>%1; строка не решается, а следующая строка читается как следующая запись</translation>
    </message>
    <message>
        <source>at character %1 of the line, %2</source>
        <translation>в символе %1 строки: %2</translation>
    </message>
    <message>
        <source>the input is a spreadsheet workbook (.xlsx, .ods or .xls), not CSV: save the sheet from the spreadsheet as CSV and give that file</source>
        <translation>вход — книга электронной таблицы (.xlsx, .ods или .xls), а не CSV: сохраните лист из электронной таблицы в формате CSV и укажите этот файл</translation>
    </message>
    <message>
        <source>--sweep needs two different ends, and &apos;%1&apos; and &apos;%2&apos; are the same number</source>
        <translation>--sweep требует двух разных концов, а «%1» и «%2» — одно и то же число</translation>
    </message>
    <message>
        <source>no plot drawn: no point of the sweep could be solved</source>
        <translation>график не нарисован: не решена ни одна точка развёртки</translation>
    </message>
    <message>
        <source>--map - writes a PNG to standard output, which is a terminal: send it to a file or a pipe, or give --map a file&apos;s name</source>
        <translation>--map - пишет PNG в стандартный вывод, а он выведен на терминал: перенаправьте его в файл или канал либо укажите в --map имя файла</translation>
    </message>
    <message>
        <source>the diameter over the insulation of each conductor (εr is its permittivity)</source>
        <translation>диаметр по изоляции каждой жилы (εr — её проницаемость)</translation>
    </message>
    <message>
        <source>the diameter over the negative conductor&apos;s insulation, if it differs</source>
        <translation>диаметр по изоляции отрицательной жилы, если он другой</translation>
    </message>
    <message>
        <source>the relative permittivity of the negative conductor&apos;s insulation, if it differs</source>
        <translation>относительная диэлектрическая проницаемость изоляции отрицательной жилы, если она другая</translation>
    </message>
    <message>
        <source>the relative permittivity of the filler around the insulations (1, air, when an insulation diameter is given)</source>
        <translation>относительная диэлектрическая проницаемость заполнителя вокруг изоляций (1, воздух, если задан диаметр по изоляции)</translation>
    </message>
    <message>
        <source>%1 is a permittivity of the insulations and the filler around them: give the diameter over the insulation too (%2)</source>
        <translation>%1 — проницаемость изоляций и заполнителя вокруг них: задайте и диаметр по изоляции (%2)</translation>
    </message>
    <message>
        <source>the filler&apos;s relative permittivity must be at least 1, since no dielectric carries a wave faster than light: --filler = %1</source>
        <translation>относительная диэлектрическая проницаемость заполнителя должна быть не меньше 1, так как ни в одном диэлектрике волна не бежит быстрее света: --filler = %1</translation>
    </message>
    <message>
        <source>the relative permittivity of the negative conductor&apos;s insulation must be at least 1, since no dielectric carries a wave faster than light: --permittivity2 = %1</source>
        <translation>относительная диэлектрическая проницаемость изоляции отрицательной жилы должна быть не меньше 1, так как ни в одном диэлектрике волна не бежит быстрее света: --permittivity2 = %1</translation>
    </message>
    <message>
        <source>the positive conductor is larger than its insulation: 2r = %1 mm, the diameter over the insulation %2 mm</source>
        <translation>положительная жила больше своей изоляции: 2r = %1 мм, диаметр по изоляции %2 мм</translation>
    </message>
    <message>
        <source>the negative conductor is larger than its insulation: its diameter is %1 mm, the diameter over its insulation %2 mm</source>
        <translation>отрицательная жила больше своей изоляции: её диаметр %1 мм, диаметр по её изоляции %2 мм</translation>
    </message>
    <message>
        <source>the %1 conductor&apos;s insulation crosses the sheath: its centre is %2 mm from the axis, and with the insulation&apos;s outer radius %3 mm it reaches beyond R = %4 mm</source>
        <translation>изоляция %1 жилы выходит за оболочку: центр жилы в %2 мм от оси, и с наружным радиусом изоляции %3 мм она заходит за R = %4 мм</translation>
    </message>
    <message>
        <source>the insulations overlap: the conductors&apos; centres are %1 mm apart, less than the insulations&apos; outer radii together, %2 mm</source>
        <translation>изоляции перекрываются: центры жил в %1 мм друг от друга, меньше суммы наружных радиусов изоляций, %2 мм</translation>
    </message>
    <message>
        <source>it cannot resolve the insulations to a relative accuracy of 1e-6: the gaps between them or to the sheath are too narrow</source>
        <translation>оно не может разрешить изоляции с относительной точностью 1e-6: зазоры между ними или до оболочки слишком узки</translation>
    </message>
    <message>
        <source>Each conductor in its own insulation: diameters over them %1 mm and %2 mm, permittivities εr = %3 and %4, in a filler of εr = %5.</source>
        <translation>Каждая жила в собственной изоляции: диаметры по изоляции %1 мм и %2 мм, проницаемости εr = %3 и %4, в заполнителе с εr = %5.</translation>
    </message>
    <message>
        <source>effective permittivities</source>
        <translation>эффективные проницаемости</translation>
    </message>
    <message>
        <source>delays, ns/m</source>
        <translation>задержки, нс/м</translation>
    </message>
    <message>
        <source>in the filler, on the positive conductor&apos;s insulation at %1°: %2</source>
        <translation>в заполнителе, на изоляции положительной жилы под углом %1°: %2</translation>
    </message>
    <message>
        <source>in the filler, on the negative conductor&apos;s insulation at %1°: %2</source>
        <translation>в заполнителе, на изоляции отрицательной жилы под углом %1°: %2</translation>
    </message>
    <message>
        <source>in the filler, on the sheath: %1</source>
        <translation>в заполнителе, на оболочке: %1</translation>
    </message>
    <message>
        <source>The insulations touch. In the wedge of filler between them the field stays bounded (each insulation reflects the other&apos;s field by (εi − εf)/(εi + εf), less than 1), and is strongest at the contact itself, which the maximum above includes: no part of the wedge needs to be left out.
</source>
        <translation>Изоляции касаются. В клине заполнителя между ними поле остаётся ограниченным (каждая изоляция отражает поле другой с коэффициентом (εi − εf)/(εi + εf), меньшим 1) и наибольшее в самой точке касания, которую максимум выше учитывает: никакую часть клина исключать не нужно.
</translation>
    </message>
    <message>
        <source>The exact solution bounds the relative error of every value by %1 (1e-9 where every gap is at least 1 % of the radius beside it, 1e-6 at most down to touching).
</source>
        <translation>Точное решение ограничивает относительную погрешность каждого значения величиной %1 (1e-9, где каждый зазор не меньше 1 % соседнего радиуса, и не более 1e-6 вплоть до касания).
</translation>
    </message>
    <message>
        <source>. The filler&apos;s strength %1 kV/mm does not apply: without an insulation diameter the insulation fills the sheath</source>
        <translation>. Прочность заполнителя %1 кВ/мм здесь не применяется: без диаметра по изоляции изоляция заполняет всю оболочку</translation>
    </message>
    <message>
        <source>. The filler (strength %1 kV/mm) allows at most U = %2, and it limits the voltage</source>
        <translation>. Заполнитель (электрическая прочность %1 кВ/мм) допускает не более U = %2: напряжение ограничивает заполнитель</translation>
    </message>
    <message>
        <source>. The filler (strength %1 kV/mm) allows at most U = %2: the insulation limits the voltage</source>
        <translation>. Заполнитель (электрическая прочность %1 кВ/мм) допускает не более U = %2: напряжение ограничивает изоляция</translation>
    </message>
    <message>
        <source>--filler-strength needs --strength</source>
        <translation>--filler-strength требует --strength</translation>
    </message>
    <message>
        <source>ER</source>
        <translation>ER</translation>
    </message>
    <message>
        <source>  --log              steps of equal ratio instead
  --plot=FILE        draw the sweep into FILE (.png or .svg)
  --tolerance=OFFSET[:DIAMETER]  the worst case when each conductor&apos;s centre
                     lies anywhere within OFFSET mm of its nominal place and
                     each diameter within DIAMETER mm of its own; each
                     insulation moves with its conductor, keeps its outer
                     diameter and touches the other or the sheath at most
  --strength=KV_PER_MM  the insulation&apos;s dielectric strength: the voltage it
                     allows
  --safety=K         the safety factor for that voltage (1 unless given)
  --filler-strength=KV_PER_MM  the filler&apos;s dielectric strength (air: about 3
                     kV/mm): the voltage is then what both allow

  -h, --help         this text
  --version          the version and the licence

Exit status: 0 done, 1 some input could not be solved, read or written,
2 bad usage.
</source>
        <translation>  --log              шаги равного отношения
  --plot=ФАЙЛ        нарисовать развёртку в ФАЙЛ (.png или .svg)
  --tolerance=СДВИГ[:ДИАМЕТР]  наихудший случай, когда центр каждой жилы лежит
                     где угодно в пределах СДВИГА мм от номинального места,
                     а каждый диаметр — в пределах ДИАМЕТРА мм от своего;
                     изоляция смещается вместе с жилой, сохраняет наружный
                     диаметр и самое большее касается другой или экрана
  --strength=КВ_НА_ММ  электрическая прочность изоляции: какое напряжение она
                     допускает
  --safety=K         коэффициент запаса для этого напряжения (1, если не задан)
  --filler-strength=КВ_НА_ММ  электрическая прочность заполнителя (воздух: около
                     3 кВ/мм): напряжение тогда то, которое допускают оба

  -h, --help         этот текст
  --version          версия и лицензия

Код возврата: 0 — сделано, 1 — какие-то входные данные не удалось решить,
прочитать или записать, 2 — неверный вызов.
</translation>
    </message>
    <message>
        <source>filler max %1 V/mm</source>
        <translation>макс. в заполнителе %1 В/мм</translation>
    </message>
    <message>
        <source>In the filler: %1 V/mm; effective permittivity %2, Zdiff = %3 Ω.</source>
        <translation>В заполнителе: %1 В/мм; эффективная проницаемость %2, Zdiff = %3 Ом.</translation>
    </message>
    <message>
        <source>the frequency of the line&apos;s parameters, Hz, given again for more; the cable is a transmission line only at a frequency</source>
        <translation>частота параметров линии, Гц; задаётся повторно для нескольких частот; кабель становится линией передачи только на заданной частоте</translation>
    </message>
    <message>
        <source>the conductors&apos; conductivity, MS/m; 58, annealed copper at 20 °C, when not given</source>
        <translation>удельная проводимость жил, МСм/м; если не задана, 58 — отожжённая медь при 20 °C</translation>
    </message>
    <message>
        <source>the sheath&apos;s conductivity, MS/m; the conductors&apos; when not given</source>
        <translation>удельная проводимость оболочки, МСм/м; если не задана, как у жил</translation>
    </message>
    <message>
        <source>the sheath a foil of this thickness, mm; thick against the skin depth when not given</source>
        <translation>оболочка — фольга этой толщины, мм; если не задана, оболочка толстая по сравнению с глубиной проникновения</translation>
    </message>
    <message>
        <source>the loss tangent of the insulation; 0 when not given</source>
        <translation>тангенс угла потерь изоляции; если не задан, 0</translation>
    </message>
    <message>
        <source>the loss tangent of the negative conductor&apos;s own insulation; a cable with one insulation round both conductors takes only the insulation&apos;s</source>
        <translation>тангенс угла потерь собственной изоляции отрицательной жилы; кабель с одной общей изоляцией обеих жил принимает только тангенс этой изоляции</translation>
    </message>
    <message>
        <source>the loss tangent of the filler round insulated conductors; 0 when not given, and only 0 for a cable with one insulation, which has no filler</source>
        <translation>тангенс угла потерь заполнителя вокруг изолированных жил; если не задан, 0; у кабеля с одной общей изоляцией заполнителя нет, и допустим только 0</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>MS/m</source>
        <translation>МСм/м</translation>
    </message>
    <message>
        <source>%1 must be positive, and is &apos;%2&apos;</source>
        <translation>%1: значение должно быть положительным, а равно «%2»</translation>
    </message>
    <message>
        <source>%1 must not be negative, and is &apos;%2&apos;</source>
        <translation>%1: значение не должно быть отрицательным, а равно «%2»</translation>
    </message>
    <message>
        <source>%1 is the loss tangent of the negative conductor&apos;s own insulation, and this cable has one insulation round both conductors, whose loss tangent %2 gives</source>
        <translation>%1 — тангенс угла потерь собственной изоляции отрицательной жилы, а у этого кабеля одна общая изоляция обеих жил, тангенс потерь которой задаёт %2</translation>
    </message>
    <message>
        <source>%1 is the loss tangent of a filler, and this cable, with one insulation round both conductors, has none</source>
        <translation>%1 — тангенс угла потерь заполнителя, а у этого кабеля с одной общей изоляцией обеих жил заполнителя нет</translation>
    </message>
    <message>
        <source>the exact solution cannot resolve the currents on its surfaces to its promised relative accuracy of 1e-9</source>
        <translation>точное решение не может найти токи на поверхностях с обещанной относительной точностью 1e-9</translation>
    </message>
    <message>
        <source>no line at the frequency: %1</source>
        <translation>линия на этой частоте не рассчитана: %1</translation>
    </message>
    <message>
        <source>a foil, %1</source>
        <translation>фольга, %1</translation>
    </message>
    <message>
        <source>thick</source>
        <translation>толстая</translation>
    </message>
    <message>
        <source>conductors %1; sheath %2, %3; insulation %4</source>
        <translation>жилы: %1; оболочка: %2, %3; изоляция: %4</translation>
    </message>
    <message>
        <source>The line (%1), per metre:
</source>
        <translation>Линия (%1), на метр длины:
</translation>
    </message>
    <message>
        <source>skin depth in the conductors, µm</source>
        <translation>глубина проникновения в жилы, мкм</translation>
    </message>
    <message>
        <source>differential mode</source>
        <translation>дифференциальный тип волны</translation>
    </message>
    <message>
        <source>common mode</source>
        <translation>синфазный тип волны</translation>
    </message>
    <message>
        <source>--%1 counts only for the line at a frequency: it needs --frequency</source>
        <translation>--%1 имеет смысл только для линии на заданной частоте: нужен --frequency</translation>
    </message>
    <message>
        <source>--sweep writes a row a point, at one frequency: give --frequency once, or sweep the frequency</source>
        <translation>--sweep пишет по строке на точку, на одной частоте: задайте --frequency один раз или меняйте саму частоту</translation>
    </message>
    <message>
        <source>HZ</source>
        <translation>ГЦ</translation>
    </message>
    <message>
        <source>MS_PER_M</source>
        <translation>МСМ_НА_М</translation>
    </message>
    <message>
        <source>TAN</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>The exact solution is that of the real cable; the calculator&apos;s columns are
what its window shows for the five nominal numbers.

The cable as a transmission line, per metre: R, L, G, C, the impedance, the
attenuation and the delay of the differential and the common mode:
</source>
        <translation>Точное решение — решение реального кабеля; столбцы калькулятора — то, что его
окно показывает для пяти номинальных чисел.

Кабель как линия передачи, на метр длины: R, L, G, C, волновое сопротивление,
затухание и задержка дифференциального и синфазного типов волны:
</translation>
    </message>
    <message>
        <source>
Output:
  --json             the results of one geometry as one JSON object, one a
                     frequency
  --map=FILE         draw the cross-section, |E| and the equipotentials into
                     FILE (.png or .svg; &quot;-&quot; writes a PNG to standard output)
  --log-scale        the map&apos;s colours on a logarithmic scale of |E|
</source>
        <translation>
Вывод:
  --json             результаты одной геометрии одним объектом JSON, по объекту
                     на частоту
  --map=ФАЙЛ         нарисовать сечение, |E| и эквипотенциали в ФАЙЛ
                     (.png или .svg; «-» пишет PNG в стандартный вывод)
  --log-scale        цвета карты в логарифмической шкале |E|
</translation>
    </message>
    <message>
        <source>A sweep of the screened pair as a line: its attenuation and its characteristic impedances</source>
        <translation>Развёртка экранированной пары как линии: затухание и волновые сопротивления</translation>
    </message>
    <message>
        <source>attenuation</source>
        <translation>затухание</translation>
    </message>
    <message>
        <source>in the conductors</source>
        <translation>в жилах</translation>
    </message>
    <message>
        <source>in the sheath</source>
        <translation>в оболочке</translation>
    </message>
    <message>
        <source>in the dielectric</source>
        <translation>в диэлектрике</translation>
    </message>
    <message>
        <source>differential mode: α, dB/100 m</source>
        <translation>дифференциальный тип: α, дБ/100 м</translation>
    </message>
    <message>
        <source>differential mode |Z0|</source>
        <translation>|Z0| дифференциального типа</translation>
    </message>
    <message>
        <source>common mode |Z0|</source>
        <translation>|Z0| синфазного типа</translation>
    </message>
    <message>
        <source>|Z0|, Ω</source>
        <translation>|Z0|, Ом</translation>
    </message>
    <message>
        <source>R, Ω/m</source>
        <translation>R, Ом/м</translation>
    </message>
    <message>
        <source>L, nH/m</source>
        <translation>L, нГн/м</translation>
    </message>
    <message>
        <source>G, µS/m</source>
        <translation>G, мкСм/м</translation>
    </message>
    <message>
        <source>Z0, Ω</source>
        <translation>Z0, Ом</translation>
    </message>
    <message>
        <source>attenuation, dB/100 m</source>
        <translation>затухание, дБ/100 м</translation>
    </message>
    <message>
        <source>delay, ns/m</source>
        <translation>задержка, нс/м</translation>
    </message>
    <message>
        <source>the relative permittivity of the positive conductor&apos;s insulation must be at least 1, since no dielectric carries a wave faster than light: εr = %1</source>
        <translation>относительная диэлектрическая проницаемость изоляции положительной жилы должна быть не меньше 1, так как ни в одном диэлектрике волна не бежит быстрее света: εr = %1</translation>
    </message>
    <message>
        <source>within the diameter tolerance %1 mm the positive conductor can fill its insulation: its diameter reaches %2 mm, and the diameter over the insulation is %3 mm</source>
        <translation>при допуске на диаметр %1 мм положительная жила может заполнить свою изоляцию: её диаметр достигает %2 мм, а диаметр по изоляции — %3 мм</translation>
    </message>
    <message>
        <source>within the diameter tolerance %1 mm the negative conductor can fill its insulation: its diameter reaches %2 mm, and the diameter over the insulation is %3 mm</source>
        <translation>при допуске на диаметр %1 мм отрицательная жила может заполнить свою изоляцию: её диаметр достигает %2 мм, а диаметр по изоляции — %3 мм</translation>
    </message>
    <message>
        <source>the conductors&apos; conductivity must be positive, and as a double-precision number it is σ = %1 MS/m</source>
        <translation>удельная проводимость жил должна быть положительной, а в виде числа двойной точности она равна σ = %1 МСм/м</translation>
    </message>
    <message>
        <source>the sheath&apos;s conductivity must be positive, and as a double-precision number it is σₛ = %1 MS/m</source>
        <translation>удельная проводимость оболочки должна быть положительной, а в виде числа двойной точности она равна σₛ = %1 МСм/м</translation>
    </message>
    <message>
        <source>the sheath&apos;s thickness must be positive, and as a double-precision number it is tₛ = %1 mm</source>
        <translation>толщина оболочки должна быть положительной, а в виде числа двойной точности она равна tₛ = %1 мм</translation>
    </message>
    <message>
        <source>the frequency must be positive, and as a double-precision number it is f = %1 Hz</source>
        <translation>частота должна быть положительной, а в виде числа двойной точности она равна f = %1 Гц</translation>
    </message>
    <message>
        <source>cannot draw %1: the module that draws pictures, &apos;%2&apos;, cannot be loaded: %3</source>
        <translation>не удаётся нарисовать %1: не загружается модуль рисования «%2»: %3</translation>
    </message>
    <message>
        <source>the program&apos;s own file cannot be found</source>
        <translation>не найден файл самой программы</translation>
    </message>
    <message>
        <source>the exact solution cannot resolve every cable within the tolerances to a relative accuracy of 1e-6</source>
        <translation>точное решение не может разрешить каждый кабель в пределах допусков с относительной точностью 1e-6</translation>
    </message>
</context>
</TS>
