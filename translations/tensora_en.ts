<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>tensora::FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Фуксия</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Размер должен быть целым числом от&#xa0;%1&#xa0;до&#xa0;%2</source>
        <translation>The size must be a whole number from&#xa0;%1&#xa0;to&#xa0;%2</translation>
    </message>
    <message>
        <source>Любой</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Латиница</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Кириллица</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <source>Греческий</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Символы</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>пт</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>пикс.</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation>Font style</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Набор символов</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Полужирный курсив</source>
        <translation>Bold Italic</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>tensora::TfmAbout</name>
    <message>
        <source>О программе...</source>
        <translation>About the program...</translation>
    </message>
    <message>
        <source>Разработчик: %1</source>
        <translation>Developer: %1</translation>
    </message>
    <message>
        <source>Жду Ваших писем с замечаниями и предложениями по адресу:</source>
        <translation>Comments and suggestions are welcome at:</translation>
    </message>
    <message>
        <source>Версия 1.0 betta</source>
        <translation>Version 1.0 betta</translation>
    </message>
    <message>
        <source>сентябрь 2007 г.</source>
        <translation>September 2007</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tensora::TfmAboutMohr</name>
    <message>
        <source>Христиан Отто Мор (Christian Otto Mohr)
----------------------------
Родился 8 октября 1835 г. в Вессельбурене
(Гольштейн), умер 2 октября 1918 г.
в Дрездене.
Немецкий учёный в области строительной
механики и сопротивления материалов.
Учился в Политехнической школе в Ганновере,
работал инженером на железных дорогах.
С 1868 г. — профессор политехникума
в Штутгарте, с 1873 г. — политехникума
в Дрездене.
Автор теории прочности и графического метода
определения напряжений при сложном
напряжённом состоянии (круг Мора, 1882 г.).
Развил теорию линий влияния, метод сил
для расчёта статически неопределимых систем,
вывел уравнение трёх моментов для
неразрезных балок и предложил графическое
построение упругой линии.</source>
        <translation>Christian Otto Mohr
----------------------------
Born 8 October 1835 in Wesselburen
(Holstein), died 2 October 1918
in Dresden.
German scientist in structural mechanics
and the strength of materials.
Studied at the Polytechnic School in Hanover,
worked as a railway engineer.
From 1868 professor at the polytechnic
in Stuttgart, from 1873 at the polytechnic
in Dresden.
Author of a strength theory and of the
graphical method of finding the stresses
of a complex state of stress (the Mohr
circle, 1882).
Developed the theory of influence lines and
the force method for statically indeterminate
systems, derived the three-moment equation
for continuous beams and proposed a graphical
construction of the elastic line.</translation>
    </message>
    <message>
        <source>Об авторе метода</source>
        <translation>About the author of the method</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tensora::TfmOptions</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Отображение численных значений</source>
        <translation>Display of numerical values</translation>
    </message>
    <message>
        <source>Точность:</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Язык интерфейса:</source>
        <translation>Interface language:</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As in the system</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
</TS>
