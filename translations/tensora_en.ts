<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>tensora::FontDialog</name>
    <message>
        <source>Чёрный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бордовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тёмно-синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сине-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ярко-зелёный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жёлтый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фуксия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер должен быть целым числом от&#xa0;%1&#xa0;до&#xa0;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Любой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Латиница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кириллица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Греческий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зачёркнутый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подчёркнутый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пикс.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видоизменение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образец</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начертание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Набор символов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полужирный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полужирный курсив</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другой</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tensora::TfmAbout</name>
    <message>
        <source>О программе...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разработчик: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Жду Ваших писем с замечаниями и предложениями по адресу:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия 1.0 betta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сентябрь 2007 г.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Об авторе метода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tensora::TfmOptions</name>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображение численных значений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точность:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
