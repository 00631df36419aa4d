<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Заголовок файла ответов должен начинаться со столбцов student и variant.</source>
        <translation>The header of the answers file must begin with the columns student and variant.</translation>
    </message>
</context>
<context>
    <name>BatchExport</name>
    <message>
        <source>Неизвестный формат файла «%1»: ожидается .txt, .png, .svg или .pdf.</source>
        <translation>Unknown file format “%1”: expected .txt, .png, .svg or .pdf.</translation>
    </message>
</context>
<context>
    <name>CalculationFile</name>
    <message>
        <source>Не удалось прочитать файл «%1»: %2.</source>
        <translation>Could not read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Файл «%1» повреждён: %2.</source>
        <translation>The file “%1” is damaged: %2.</translation>
    </message>
    <message>
        <source>В файле «%1» %2.</source>
        <translation>In the file “%1”, %2.</translation>
    </message>
    <message>
        <source>неверное значение %1: %2</source>
        <translation>the value %1 is wrong: %2</translation>
    </message>
    <message>
        <source>ожидается целое число от %1 до %2</source>
        <translation>a whole number from %1 to %2 is expected</translation>
    </message>
    <message>
        <source>ожидается объект</source>
        <translation>an object is expected</translation>
    </message>
    <message>
        <source>ожидается строка</source>
        <translation>a string is expected</translation>
    </message>
    <message>
        <source>ошибка JSON в позиции %1: %2</source>
        <translation>JSON error at position %1: %2</translation>
    </message>
    <message>
        <source>на верхнем уровне ожидается объект JSON</source>
        <translation>a JSON object is expected at the top level</translation>
    </message>
    <message>
        <source>Файл «%1» не является файлом расчёта Tensora.</source>
        <translation>The file “%1” is not a Tensora calculation file.</translation>
    </message>
    <message>
        <source>Файл «%1» создан более новой версией Tensora (формат версии %2); эта версия читает файлы версии %3.</source>
        <translation>The file “%1” was made by a newer Tensora (format version %2); this version reads files of version %3.</translation>
    </message>
    <message>
        <source>ожидается «,» или «.»</source>
        <translation>“,” or “.” is expected</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для файла расчёта Tensora (больше %2 МиБ).</source>
        <translation>The file “%1” is too large for a Tensora calculation file (more than %2 MiB).</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2.</source>
        <translation>Could not save the file “%1”: %2.</translation>
    </message>
    <message>
        <source>ожидается текст в кодировке UTF-8</source>
        <translation>a UTF-8 text is expected</translation>
    </message>
    <message>
        <source>ожидается текст не длиннее %1 знаков</source>
        <translation>a text of at most %1 characters is expected</translation>
    </message>
    <message>
        <source>ожидается true или false</source>
        <translation>true or false is expected</translation>
    </message>
    <message>
        <source>ожидается «coordinates» или «symbols»</source>
        <translation>“coordinates” or “symbols” is expected</translation>
    </message>
    <message>
        <source>ожидается «MPa», «kPa», «Pa», «kgf/cm2», «psi» или «ksi»</source>
        <translation>“MPa”, “kPa”, “Pa”, “kgf/cm2”, “psi” or “ksi” is expected</translation>
    </message>
    <message>
        <source>ожидается массив из трёх строк</source>
        <translation>an array of three strings is expected</translation>
    </message>
    <message>
        <source>ожидается «stresses» или «strains»</source>
        <translation>“stresses” or “strains” is expected</translation>
    </message>
    <message>
        <source>ожидается «0/45/90», «0/60/120» или «custom»</source>
        <translation>“0/45/90”, “0/60/120” or “custom” is expected</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Плоское напряжённое состояние на круге Мора: главные и экстремальные касательные напряжения, напряжения на наклонных площадках.</source>
        <translation>Plane stress on the Mohr circle: principal and extreme shear stresses, stresses on inclined planes.</translation>
    </message>
    <message>
        <source>Не открывая окна, рассчитать FILE (или расчёт по умолчанию) и записать OUT: .txt — отчёт, .png или .svg — рисунок, .pdf — протокол.</source>
        <translation>Without opening a window, compute FILE (or the default calculation) and write OUT: .txt the report, .png or .svg the diagram, .pdf the protocol.</translation>
    </message>
    <message>
        <source>Файл расчёта (*.tensora).</source>
        <translation>A calculation file (*.tensora).</translation>
    </message>
    <message>
        <source>Лишние аргументы: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
    <message>
        <source>Не открывая окна, составить N вариантов заданий.</source>
        <translation>Without a window, make N problem variants.</translation>
    </message>
    <message>
        <source>Зерно вариантов: те же N и S дают те же варианты.</source>
        <translation>The variants&apos; seed: the same N and S give the same variants.</translation>
    </message>
    <message>
        <source>Вид заданий: plane (по умолчанию), spatial, rosette.</source>
        <translation>The kind of problems: plane (the default), spatial, rosette.</translation>
    </message>
    <message>
        <source>Листы заданий (PDF).</source>
        <translation>The task sheets (PDF).</translation>
    </message>
    <message>
        <source>Бланк ответов класса (CSV).</source>
        <translation>The class&apos;s answers template (CSV).</translation>
    </message>
    <message>
        <source>Не открывая окна, проверить ответы класса по ключу --key.</source>
        <translation>Without a window, check a class&apos;s answers against the key --key.</translation>
    </message>
    <message>
        <source>Результат проверки (CSV).</source>
        <translation>The result of the check (CSV).</translation>
    </message>
    <message>
        <source>Для --problem-set нужно --seed.</source>
        <translation>--problem-set needs --seed.</translation>
    </message>
    <message>
        <source>Для --check-answers нужны --key и --out.</source>
        <translation>--check-answers needs --key and --out.</translation>
    </message>
    <message>
        <source>Ключ с ответами: .csv или .pdf, можно дважды; для --check-answers — ключ CSV, по которому проверять.</source>
        <translation>The answer key: .csv or .pdf, may be given twice; with --check-answers, the CSV key to check against.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>Кавычка, открытая в строке %1, не закрыта.</source>
        <translation>The quote opened in line %1 is not closed.</translation>
    </message>
    <message>
        <source>В строке %1 после закрывающей кавычки стоит текст.</source>
        <translation>In line %1, text follows a closing quote.</translation>
    </message>
    <message>
        <source>Файл не в кодировке UTF-8 (возможно, он сохранён в Windows-1251): сохраните его в UTF-8.</source>
        <translation>The file is not in UTF-8 (it may have been saved in Windows-1251): save it as UTF-8.</translation>
    </message>
</context>
<context>
    <name>DiagramExport</name>
    <message>
        <source>Не удалось сохранить файл «%1»: %2</source>
        <translation>Could not save the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>DiagramPoints</name>
    <message>
        <source>Площадка X</source>
        <translation>Plane X</translation>
    </message>
    <message>
        <source>Площадка Y</source>
        <translation>Plane Y</translation>
    </message>
    <message>
        <source>Центр круга</source>
        <translation>Centre of the circle</translation>
    </message>
    <message>
        <source>Полюс</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Наклонная площадка X1 (α = %1°)</source>
        <translation>Inclined plane X1 (α = %1°)</translation>
    </message>
    <message>
        <source>Наклонная площадка Y1 (α = %1°)</source>
        <translation>Inclined plane Y1 (α = %1°)</translation>
    </message>
    <message>
        <source>τmax абс</source>
        <translation>τmax abs</translation>
    </message>
</context>
<context>
    <name>FieldReading</name>
    <message>
        <source>%1: число слишком велико</source>
        <translation>%1: the number is too large</translation>
    </message>
    <message>
        <source>%1: число слишком мало</source>
        <translation>%1: the number is too small</translation>
    </message>
    <message>
        <source>%1: десятичный разделитель здесь «%2», а не «%3»</source>
        <translation>%1: the decimal separator here is “%2”, not “%3”</translation>
    </message>
    <message>
        <source>%1: не число</source>
        <translation>%1: not a number</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Сохранить изменения в файле «%1»?</source>
        <translation>Save the changes to the file “%1”?</translation>
    </message>
    <message>
        <source>Файл изменён другой программой</source>
        <translation>The file was changed by another program</translation>
    </message>
    <message>
        <source>Перезаписать</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файл изменён другой программой. Загрузить заново?</source>
        <translation>The file was changed by another program. Load it again?</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Оставить</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>ProblemKeyPdf</name>
    <message>
        <source>Ключ к вариантам Tensora</source>
        <translation>Tensora answer key</translation>
    </message>
</context>
<context>
    <name>ProblemKeyText</name>
    <message>
        <source>тип розетки</source>
        <translation>rosette type</translation>
    </message>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>Ключ: плоское напряжённое состояние, вариантов: %1</source>
        <translation>Key: plane stress, variants: %1</translation>
    </message>
    <message>
        <source>Ключ: объёмное напряжённое состояние, вариантов: %1</source>
        <translation>Key: spatial stress state, variants: %1</translation>
    </message>
    <message>
        <source>Ключ: тензорозетка, вариантов: %1</source>
        <translation>Key: strain-gauge rosette, variants: %1</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Дано: %1</source>
        <translation>Given: %1</translation>
    </message>
    <message>
        <source>Ответы: %1</source>
        <translation>Answers: %1</translation>
    </message>
    <message>
        <source>σокт</source>
        <translation>σoct</translation>
    </message>
    <message>
        <source>τокт</source>
        <translation>τoct</translation>
    </message>
</context>
<context>
    <name>ProblemSetCommand</name>
    <message>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>Could not write the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2.</source>
        <translation>Could not read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик.</source>
        <translation>The file “%1” is too large.</translation>
    </message>
    <message>
        <source>Неизвестный вид заданий «%1»: ожидается plane, spatial или rosette.</source>
        <translation>Unknown kind of problems “%1”: plane, spatial or rosette is expected.</translation>
    </message>
    <message>
        <source>Число вариантов «%1»: ожидается целое число от 1 до 500.</source>
        <translation>The number of variants “%1”: a whole number from 1 to 500 is expected.</translation>
    </message>
    <message>
        <source>Зерно «%1»: ожидается целое число от 0 до 18446744073709551615.</source>
        <translation>The seed “%1”: a whole number from 0 to 18446744073709551615 is expected.</translation>
    </message>
    <message>
        <source>Ключ «%1»: ожидается .csv или .pdf.</source>
        <translation>The key “%1”: .csv or .pdf is expected.</translation>
    </message>
    <message>
        <source>Не задан ни один файл: --sheets, --key или --answers-template.</source>
        <translation>No file given: --sheets, --key or --answers-template.</translation>
    </message>
</context>
<context>
    <name>ProblemSetFiles</name>
    <message>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>Could not write the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>ProblemSets</name>
    <message>
        <source>Строка %1 ключа не читается.</source>
        <translation>Line %1 of the key cannot be read.</translation>
    </message>
    <message>
        <source>Число вариантов должно быть от 1 до 500.</source>
        <translation>The number of variants must be from 1 to 500.</translation>
    </message>
    <message>
        <source>Это не ключ: его заголовок не совпадает ни с одним видом задач.</source>
        <translation>This is not a key: its header matches no kind of problem.</translation>
    </message>
</context>
<context>
    <name>ProblemSheetText</name>
    <message>
        <source>Нормаль площадки: (l, m, n) ∥ (%1, %2, %3)</source>
        <translation>Normal of the plane: (l, m, n) ∥ (%1, %2, %3)</translation>
    </message>
    <message>
        <source>Задание: найти главные напряжения и положение главных площадок, экстремальные касательные напряжения и их площадки, напряжения на площадках, повёрнутых на угол α; построить круг Мора.</source>
        <translation>Task: find the principal stresses and the position of the principal planes, the extreme shear stresses and their planes, the stresses on the planes turned by the angle α; draw the Mohr circle.</translation>
    </message>
    <message>
        <source>Задание: найти инварианты, главные напряжения и их направления, τmax, октаэдрические напряжения и напряжения на площадке (l, m, n).</source>
        <translation>Task: find the invariants, the principal stresses and their directions, τmax, the octahedral stresses and the stresses on the plane (l, m, n).</translation>
    </message>
    <message>
        <source>Задание: по показаниям розетки найти εx, εy, γxy, главные деформации, их направление и главные напряжения.</source>
        <translation>Task: from the rosette&apos;s readings find εx, εy, γxy, the principal strains, their direction and the principal stresses.</translation>
    </message>
    <message>
        <source>Фамилия, имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
</context>
<context>
    <name>ProblemSheetsPdf</name>
    <message>
        <source>Дано:</source>
        <translation>Given:</translation>
    </message>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>Листы заданий Tensora</source>
        <translation>Tensora task sheets</translation>
    </message>
</context>
<context>
    <name>Protocol</name>
    <message>
        <source>Протокол расчёта плоского напряжённого состояния</source>
        <translation>Protocol of a plane stress calculation</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Результаты расчёта</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Круг Мора</source>
        <translation>Mohr circle</translation>
    </message>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>σэкв</source>
        <translation>σeq</translation>
    </message>
    <message>
        <source>[σ]</source>
        <translation>[σ]</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Условие прочности</source>
        <translation>Strength condition</translation>
    </message>
    <message>
        <source>Проверка прочности</source>
        <translation>Strength check</translation>
    </message>
    <message>
        <source>[σр] = %1;  [σс] = %2;  μ = %3</source>
        <translation>[σt] = %1;  [σc] = %2;  μ = %3</translation>
    </message>
    <message>
        <source>Решение по шагам</source>
        <translation>Solution step by step</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Протокол Tensora</source>
        <translation>Tensora protocol</translation>
    </message>
    <message>
        <source>Не удалось сохранить протокол «%1»: %2.</source>
        <translation>Could not save the protocol “%1”: %2.</translation>
    </message>
    <message>
        <source>Печать протокола</source>
        <translation>Print the protocol</translation>
    </message>
    <message>
        <source>Печать не удалась</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Преподаватель:</source>
        <translation>Teacher:</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>;  нормаль площадки: l = %1, m = %2, n = %3</source>
        <translation>;  normal of the plane: l = %1, m = %2, n = %3</translation>
    </message>
    <message>
        <source>Круги Мора</source>
        <translation>Mohr circles</translation>
    </message>
    <message>
        <source>Объёмное напряжённое состояние</source>
        <translation>Spatial stress state</translation>
    </message>
    <message>
        <source>Проверка прочности в объёмном напряжённом состоянии</source>
        <translation>Strength check of the spatial stress state</translation>
    </message>
    <message>
        <source>Решение по шагам: объёмное напряжённое состояние</source>
        <translation>Solution step by step: spatial stress state</translation>
    </message>
    <message>
        <source>Заданы деформации: εx = %1 µε;  εy = %2 µε;  εz = %3 µε;  γxy = %4 µε;  γyz = %5 µε;  γzx = %6 µε</source>
        <translation>Strains given: εx = %1 µε;  εy = %2 µε;  εz = %3 µε;  γxy = %4 µε;  γyz = %5 µε;  γzx = %6 µε</translation>
    </message>
    <message>
        <source>Деформации — по закону Гука из напряжений объёмного напряжённого состояния</source>
        <translation>The strains by Hooke&apos;s law from the stresses of the spatial stress state</translation>
    </message>
    <message>
        <source>Деформации</source>
        <translation>Strains</translation>
    </message>
    <message>
        <source>тензорозетка 0°/45°/90°</source>
        <translation>0°/45°/90° strain-gauge rosette</translation>
    </message>
    <message>
        <source>тензорозетка 0°/60°/120°</source>
        <translation>0°/60°/120° strain-gauge rosette</translation>
    </message>
    <message>
        <source>тензорозетка с произвольными углами</source>
        <translation>strain-gauge rosette at any three angles</translation>
    </message>
    <message>
        <source>Круг Мора для деформаций</source>
        <translation>Mohr&apos;s circle of strain</translation>
    </message>
    <message>
        <source>Тензорозетка</source>
        <translation>Strain-gauge rosette</translation>
    </message>
    <message>
        <source>Решение по шагам: тензорозетка</source>
        <translation>Solution step by step: strain-gauge rosette</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
</context>
<context>
    <name>Recalculation</name>
    <message>
        <source>Случай всестороннего растяжения (сжатия)! Круг Мора вырождается в точку. <byte value="xd"/> SigmaMax = SigmaMin = Sigma0</source>
        <translation>All-round tension (compression)! The Mohr circle degenerates into a point. <byte value="xd"/> SigmaMax = SigmaMin = Sigma0</translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Нормальные напряжения вдоль осей X, Y:</source>
        <translation>Normal stresses along the axes X, Y:</translation>
    </message>
    <message>
        <source>Касательные напряжения на плоскостях YО, XО:</source>
        <translation>Shear stresses on the planes YO, XO:</translation>
    </message>
    <message>
        <source>Максимальные нормальные напряжения:</source>
        <translation>Maximum normal stresses:</translation>
    </message>
    <message>
        <source>Угол площадки с максимальными нормальными напряжениями, град:</source>
        <translation>Angle of the plane of maximum normal stresses, deg:</translation>
    </message>
    <message>
        <source>Максимальные касательные напряжения:</source>
        <translation>Maximum shear stresses:</translation>
    </message>
    <message>
        <source>Угол площадки с максимальными касательными напряжениями, град:</source>
        <translation>Angle of the plane of maximum shear stresses, deg:</translation>
    </message>
    <message>
        <source>Наклонная площадка с углом Alfa = %1 град: </source>
        <translation>Inclined plane at the angle Alfa = %1 deg: </translation>
    </message>
    <message>
        <source>Нормальные напряжения на наклонных площадках:</source>
        <translation>Normal stresses on the inclined planes:</translation>
    </message>
    <message>
        <source>Касательные напряжения на наклонных площадках:</source>
        <translation>Shear stresses on the inclined planes:</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>нормальное напряжение на площадке X</source>
        <translation>normal stress on the X plane</translation>
    </message>
    <message>
        <source>нормальное напряжение на площадке Y</source>
        <translation>normal stress on the Y plane</translation>
    </message>
    <message>
        <source>касательное напряжение на площадке X</source>
        <translation>shear stress on the X plane</translation>
    </message>
    <message>
        <source>касательное напряжение на площадке Y, −τyx</source>
        <translation>shear stress on the Y plane, −τyx</translation>
    </message>
    <message>
        <source>угол наклонных площадок</source>
        <translation>angle of the inclined planes</translation>
    </message>
    <message>
        <source>наибольшее главное напряжение в плоскости</source>
        <translation>largest in-plane principal stress</translation>
    </message>
    <message>
        <source>наименьшее главное напряжение в плоскости</source>
        <translation>smallest in-plane principal stress</translation>
    </message>
    <message>
        <source>угол главной площадки σmax</source>
        <translation>angle of the principal plane of σmax</translation>
    </message>
    <message>
        <source>угол главной площадки σmin</source>
        <translation>angle of the principal plane of σmin</translation>
    </message>
    <message>
        <source>наибольшее касательное напряжение</source>
        <translation>largest shear stress</translation>
    </message>
    <message>
        <source>наименьшее касательное напряжение</source>
        <translation>smallest shear stress</translation>
    </message>
    <message>
        <source>угол площадки τmax</source>
        <translation>angle of the plane of τmax</translation>
    </message>
    <message>
        <source>угол площадки τmin</source>
        <translation>angle of the plane of τmin</translation>
    </message>
    <message>
        <source>нормальное напряжение на площадке X1</source>
        <translation>normal stress on the X1 plane</translation>
    </message>
    <message>
        <source>нормальное напряжение на площадке Y1</source>
        <translation>normal stress on the Y1 plane</translation>
    </message>
    <message>
        <source>касательное напряжение на площадке X1</source>
        <translation>shear stress on the X1 plane</translation>
    </message>
    <message>
        <source>касательное напряжение на площадке Y1</source>
        <translation>shear stress on the Y1 plane</translation>
    </message>
</context>
<context>
    <name>RosetteAnalyses</name>
    <message>
        <source>E должен быть числом больше 0</source>
        <translation>E must be a number greater than 0</translation>
    </message>
    <message>
        <source>μ должен быть числом от 0 до %1</source>
        <translation>μ must be a number from 0 to %1</translation>
    </message>
    <message>
        <source>Деформированное состояние не вычисляется: числа выходят за пределы представимых</source>
        <translation>The strain state cannot be calculated: the numbers go beyond those that can be represented</translation>
    </message>
</context>
<context>
    <name>RosetteReport</name>
    <message>
        <source>Деформации: εx = %1;  εy = %2;  γxy = %3</source>
        <translation>Strains: εx = %1;  εy = %2;  γxy = %3</translation>
    </message>
    <message>
        <source>Главные деформации: ε1 = %1;  ε2 = %2;  γmax = %3</source>
        <translation>Principal strains: ε1 = %1;  ε2 = %2;  γmax = %3</translation>
    </message>
    <message>
        <source>Направление ε1 от оси x против часовой стрелки: θ1 = %1°</source>
        <translation>Direction of ε1 from the x axis, counterclockwise: θ1 = %1°</translation>
    </message>
    <message>
        <source>Напряжения: σx = %1;  σy = %2;  τxy = %3</source>
        <translation>Stresses: σx = %1;  σy = %2;  τxy = %3</translation>
    </message>
    <message>
        <source>Главные напряжения: σ1 = %1;  σ2 = %2;  направление σ1: %3°</source>
        <translation>Principal stresses: σ1 = %1;  σ2 = %2;  direction of σ1: %3°</translation>
    </message>
</context>
<context>
    <name>RosetteSteps</name>
    <message>
        <source>Правило знаков: углы тензодатчиков отсчитываются от оси x против часовой стрелки; ε &gt; 0 при удлинении; γxy &gt; 0, когда прямой угол между осями x и y уменьшается; 1 µε = 10⁻⁶</source>
        <translation>Sign convention: the gauges&apos; angles are measured from the x axis counterclockwise; ε &gt; 0 in elongation; γxy &gt; 0 when the right angle between the x and y axes decreases; 1 µε = 10⁻⁶</translation>
    </message>
    <message>
        <source>Исходные данные: %1E = %2;  μ = %3</source>
        <translation>Given: %1E = %2;  μ = %3</translation>
    </message>
    <message>
        <source>Уравнения тензодатчиков</source>
        <translation>The gauges&apos; equations</translation>
    </message>
    <message>
        <source>Три уравнения решены относительно εx, εy и γxy:</source>
        <translation>The three equations solved for εx, εy and γxy:</translation>
    </message>
    <message>
        <source>Главные деформации (круг Мора для деформаций)</source>
        <translation>Principal strains (Mohr&apos;s circle of strain)</translation>
    </message>
    <message>
        <source>2θ1 берётся в той четверти, где знак sin 2θ1 — знак γxy, а знак cos 2θ1 — знак εx − εy</source>
        <translation>2θ1 is taken in the quadrant where sin 2θ1 has the sign of γxy and cos 2θ1 the sign of εx − εy</translation>
    </message>
    <message>
        <source>Напряжения по закону Гука (плоское напряжённое состояние)</source>
        <translation>Stresses by Hooke&apos;s law (plane stress)</translation>
    </message>
    <message>
        <source>Главные напряжения</source>
        <translation>Principal stresses</translation>
    </message>
    <message>
        <source>tg 2θ = 2τxy / (σx − σy): направление σ1 θ = %1° (направление ε1)</source>
        <translation>tan 2θ = 2τxy / (σx − σy): direction of σ1 θ = %1° (the direction of ε1)</translation>
    </message>
    <message>
        <source>Ответ: εx = %1;  εy = %2;  γxy = %3;  ε1 = %4 под углом θ1 = %5°;  ε2 = %6;  γmax = %7;  %8</source>
        <translation>Answer: εx = %1;  εy = %2;  γxy = %3;  ε1 = %4 at θ1 = %5°;  ε2 = %6;  γmax = %7;  %8</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Круг Мора вырождается в точку: у этих данных нет ответов варианта</source>
        <translation>The Mohr circle degenerates to a point: these data have no answers of a variant</translation>
    </message>
    <message>
        <source>Напряжённое состояние не вычисляется: числа выходят за пределы представимых</source>
        <translation>The stress state cannot be computed: the numbers exceed the representable range</translation>
    </message>
    <message>
        <source>верно</source>
        <translation>right</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Верно %1 из %2</source>
        <translation>%1 of %2 right</translation>
    </message>
</context>
<context>
    <name>SolutionSteps</name>
    <message>
        <source>Исходные данные: σx = %1;  σy = %2;  τyx = %3;  τxy = −τyx = %4;  α = %5°</source>
        <translation>Given: σx = %1;  σy = %2;  τyx = %3;  τxy = −τyx = %4;  α = %5°</translation>
    </message>
    <message>
        <source>σmax − σy = %1 = 0: площадка σmax — площадка Y</source>
        <translation>σmax − σy = %1 = 0: the plane of σmax is the plane Y</translation>
    </message>
    <message>
        <source>Заданные площадки X и Y — главные: τyx = 0</source>
        <translation>The given planes X and Y are principal: τyx = 0</translation>
    </message>
    <message>
        <source>αSM = arctg(−τyx / (σmax − σy)) = arctg(−%1 / (%2)) = %3</source>
        <translation>αSM = arctan(−τyx / (σmax − σy)) = arctan(−%1 / (%2)) = %3</translation>
    </message>
    <message>
        <source>Круг Мора вырождается в точку: на любой площадке σ = %1, τ = 0; главные площадки не определены</source>
        <translation>The Mohr circle degenerates into a point: σ = %1, τ = 0 on every plane; the principal planes are not defined</translation>
    </message>
    <message>
        <source>α = αSM: наклонные площадки — главные</source>
        <translation>α = αSM: the inclined planes are the principal planes</translation>
    </message>
    <message>
        <source>α = αTM: наклонные площадки — площадки наибольших касательных напряжений</source>
        <translation>α = αTM: the inclined planes are the planes of the greatest shear stresses</translation>
    </message>
    <message>
        <source>Правило знаков: σ &gt; 0 при растяжении; τyx &gt; 0, когда касательные напряжения вращают элемент по часовой стрелке (τxy = −τyx); угол α отсчитывается от оси x против часовой стрелки</source>
        <translation>Sign convention: σ &gt; 0 in tension; τyx &gt; 0 when the shear stresses turn the element clockwise (τxy = −τyx); the angle α is measured from the x axis counter-clockwise</translation>
    </message>
    <message>
        <source>Главные напряжения</source>
        <translation>Principal stresses</translation>
    </message>
    <message>
        <source>Наибольшие касательные напряжения</source>
        <translation>Extreme shear stresses</translation>
    </message>
    <message>
        <source>Проверка: σx1 + σy1 = %1 + %2 = %3 %4 σx + σy = %5 + %6 = %7</source>
        <translation>Check: σx1 + σy1 = %1 + %2 = %3 %4 σx + σy = %5 + %6 = %7</translation>
    </message>
    <message>
        <source>Напряжения на площадках, повёрнутых на угол α</source>
        <translation>Stresses on the planes turned by α</translation>
    </message>
    <message>
        <source>Ответ: σmax = σmin = %1; на любой площадке σ = %1, τ = 0</source>
        <translation>Answer: σmax = σmin = %1; on every plane σ = %1, τ = 0</translation>
    </message>
    <message>
        <source>Ответ: σmax = %1;  σmin = %2;  αSM = %3°;  τmax = %4;  αTM = %5°;  σx1 = %6;  σy1 = %7;  τy1x1 = %8</source>
        <translation>Answer: σmax = %1;  σmin = %2;  αSM = %3°;  τmax = %4;  αTM = %5°;  σx1 = %6;  σy1 = %7;  τy1x1 = %8</translation>
    </message>
    <message>
        <source>Главные напряжения по порядку</source>
        <translation>Principal stresses in order</translation>
    </message>
    <message>
        <source>Напряжение на площадке, параллельной плоскости, равно нулю: σ1 ≥ σ2 ≥ σ3</source>
        <translation>The stress on the plane parallel to the plane of the state is zero: σ1 ≥ σ2 ≥ σ3</translation>
    </message>
    <message>
        <source>τmax абс = (σ1 − σ3) / 2 = (%1 − %2) / 2 = %3</source>
        <translation>τmax abs = (σ1 − σ3) / 2 = (%1 − %2) / 2 = %3</translation>
    </message>
    <message>
        <source>выполняется</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>не выполняется</source>
        <translation>does not hold</translation>
    </message>
    <message>
        <source>[σр]</source>
        <translation>[σt]</translation>
    </message>
    <message>
        <source>[σс]</source>
        <translation>[σc]</translation>
    </message>
    <message>
        <source>σэкв</source>
        <translation>σeq</translation>
    </message>
    <message>
        <source>Проверка прочности</source>
        <translation>Strength check</translation>
    </message>
    <message>
        <source>σэкв Мора</source>
        <translation>σeq Mohr</translation>
    </message>
    <message>
        <source>Проверка не вычисляется: числа выходят за пределы представимых</source>
        <translation>The check cannot be computed: the numbers go beyond the range that can be held</translation>
    </message>
</context>
<context>
    <name>SpatialAnalyses</name>
    <message>
        <source>Напряжённое состояние не вычисляется: числа выходят за пределы представимых</source>
        <translation>The stress state cannot be computed: the numbers exceed the representable range</translation>
    </message>
</context>
<context>
    <name>SpatialReport</name>
    <message>
        <source>любое направление</source>
        <translation>any direction</translation>
    </message>
    <message>
        <source>любое направление, перпендикулярное направлению σ1</source>
        <translation>any direction perpendicular to the direction of σ1</translation>
    </message>
    <message>
        <source>любое направление, перпендикулярное направлению σ3</source>
        <translation>any direction perpendicular to the direction of σ3</translation>
    </message>
    <message>
        <source>Инварианты: I1 = %1;  I2 = %2;  I3 = %3</source>
        <translation>Invariants: I1 = %1;  I2 = %2;  I3 = %3</translation>
    </message>
    <message>
        <source>Кубическое уравнение: %1</source>
        <translation>Cubic equation: %1</translation>
    </message>
    <message>
        <source>σокт = %1;  τокт = %2;  σi = %3</source>
        <translation>σoct = %1;  τoct = %2;  σi = %3</translation>
    </message>
    <message>
        <source>Площадка с нормалью %1:</source>
        <translation>Plane with the normal %1:</translation>
    </message>
</context>
<context>
    <name>SpatialSteps</name>
    <message>
        <source>Правило знаков: σ &gt; 0 при растяжении; τxy — напряжение на площадке с внешней нормалью +x, направленное вдоль оси +y; τxy = τyx, τyz = τzy, τzx = τxz</source>
        <translation>Sign convention: σ &gt; 0 in tension; τxy is the stress on the face with the outward normal +x, acting along the +y axis; τxy = τyx, τyz = τzy, τzx = τxz</translation>
    </message>
    <message>
        <source>Исходные данные: σx = %1;  σy = %2;  σz = %3;  τxy = %4;  τyz = %5;  τzx = %6;  нормаль площадки l = %7;  m = %8;  n = %9</source>
        <translation>Given: σx = %1;  σy = %2;  σz = %3;  τxy = %4;  τyz = %5;  τzx = %6;  normal of the plane l = %7;  m = %8;  n = %9</translation>
    </message>
    <message>
        <source>Инварианты напряжённого состояния</source>
        <translation>Invariants of the stress state</translation>
    </message>
    <message>
        <source>Подстановка σ = I1 / 3 + y приводит уравнение к виду y³ + p·y + q = 0; его три действительных корня y = 2r·cos((φ + 360°·k) / 3), k = 0, 1, 2</source>
        <translation>The substitution σ = I1 / 3 + y reduces the equation to y³ + p·y + q = 0; its three real roots are y = 2r·cos((φ + 360°·k) / 3), k = 0, 1, 2</translation>
    </message>
    <message>
        <source>p ≥ 0 в пределах точности вычисления: корни почти равны; главные напряжения — собственные значения тензора</source>
        <translation>p ≥ 0 within the precision of the calculation: the roots are nearly equal; the principal stresses are the eigenvalues of the tensor</translation>
    </message>
    <message>
        <source>Проверка: σ1 + σ2 + σ3 = %1 + %2 + %3 = %4 %5 I1 = %6</source>
        <translation>Check: σ1 + σ2 + σ3 = %1 + %2 + %3 = %4 %5 I1 = %6</translation>
    </message>
    <message>
        <source>Главные напряжения</source>
        <translation>Principal stresses</translation>
    </message>
    <message>
        <source>Все три главных напряжения равны: напряжённое состояние всестороннее (гидростатическое)</source>
        <translation>All three principal stresses are equal: the stress state is all-round (hydrostatic)</translation>
    </message>
    <message>
        <source>любое направление</source>
        <translation>any direction</translation>
    </message>
    <message>
        <source>любое направление, перпендикулярное направлению σ%1</source>
        <translation>any direction perpendicular to the direction of σ%1</translation>
    </message>
    <message>
        <source>Направления главных напряжений</source>
        <translation>Directions of the principal stresses</translation>
    </message>
    <message>
        <source>Наибольшие касательные напряжения</source>
        <translation>Extreme shear stresses</translation>
    </message>
    <message>
        <source>σокт</source>
        <translation>σoct</translation>
    </message>
    <message>
        <source>τокт</source>
        <translation>τoct</translation>
    </message>
    <message>
        <source>Октаэдрические напряжения</source>
        <translation>Octahedral stresses</translation>
    </message>
    <message>
        <source>Напряжения на заданной площадке</source>
        <translation>Stresses on the given plane</translation>
    </message>
    <message>
        <source>Ответ: σ1 = %1;  σ2 = %2;  σ3 = %3;  τmax = %4;  σν = %5;  τν = %6</source>
        <translation>Answer: σ1 = %1;  σ2 = %2;  σ3 = %3;  τmax = %4;  σν = %5;  τν = %6</translation>
    </message>
</context>
<context>
    <name>SpatialStress</name>
    <message>
        <source>Нормаль площадки не может быть нулевой</source>
        <translation>The normal of the plane cannot be zero</translation>
    </message>
</context>
<context>
    <name>StrainAnalyses</name>
    <message>
        <source>E должен быть числом больше 0</source>
        <translation>E must be a number above 0</translation>
    </message>
    <message>
        <source>μ должен быть числом от 0 до %1</source>
        <translation>μ must be a number from 0 to %1</translation>
    </message>
    <message>
        <source>Деформации не вычисляются: числа выходят за пределы представимых</source>
        <translation>The strains cannot be computed: the numbers exceed the representable range</translation>
    </message>
</context>
<context>
    <name>StrainReport</name>
    <message>
        <source>По закону Гука: σx = %1;  σy = %2;  σz = %3</source>
        <translation>By Hooke&apos;s law: σx = %1;  σy = %2;  σz = %3</translation>
    </message>
    <message>
        <source>ε1 = %1;  ε2 = %2;  ε3 = %3 (по направлениям σ1, σ2, σ3)</source>
        <translation>ε1 = %1;  ε2 = %2;  ε3 = %3 (along σ1, σ2, σ3)</translation>
    </message>
    <message>
        <source>u = %1;  uоб = %2;  uф = %3</source>
        <translation>u = %1;  uvol = %2;  ushape = %3</translation>
    </message>
</context>
<context>
    <name>StrainState</name>
    <message>
        <source>Модуль упругости E должен быть больше 0</source>
        <translation>Young&apos;s modulus E must be above 0</translation>
    </message>
    <message>
        <source>Направления двух тензодатчиков различаются меньше чем на 1°</source>
        <translation>The directions of two gauges differ by less than 1°</translation>
    </message>
    <message>
        <source>Коэффициент Пуассона μ должен быть больше −1 и не больше %1</source>
        <translation>Poisson&apos;s ratio μ must be above −1 and at most %1</translation>
    </message>
    <message>
        <source>При μ = %1 материал несжимаем: напряжения по деформациям не определяются</source>
        <translation>At μ = %1 the material is incompressible: the strains do not determine the stresses</translation>
    </message>
</context>
<context>
    <name>StrengthReport</name>
    <message>
        <source>[σр] должно быть числом больше 0</source>
        <translation>[σt] must be a number above 0</translation>
    </message>
    <message>
        <source>[σс] должно быть числом больше 0</source>
        <translation>[σc] must be a number above 0</translation>
    </message>
    <message>
        <source>μ должен быть числом от 0 до %1</source>
        <translation>μ must be a number from 0 to %1</translation>
    </message>
    <message>
        <source>I (наибольших нормальных напряжений)</source>
        <translation>I (greatest normal stress)</translation>
    </message>
    <message>
        <source>II (наибольших линейных деформаций)</source>
        <translation>II (greatest linear strain)</translation>
    </message>
    <message>
        <source>III (наибольших касательных напряжений)</source>
        <translation>III (greatest shear stress)</translation>
    </message>
    <message>
        <source>IV (энергетическая)</source>
        <translation>IV (distortion energy)</translation>
    </message>
    <message>
        <source>Мора</source>
        <translation>Mohr</translation>
    </message>
    <message>
        <source>σ1 или |σ3|</source>
        <translation>σ1 or |σ3|</translation>
    </message>
    <message>
        <source>выполняется</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>не выполняется</source>
        <translation>does not hold</translation>
    </message>
    <message>
        <source>σ1 = %1;  σ2 = %2;  σ3 = %3;  τmax абс = %4</source>
        <translation>σ1 = %1;  σ2 = %2;  σ3 = %3;  τmax abs = %4</translation>
    </message>
    <message>
        <source>[σр]</source>
        <translation>[σt]</translation>
    </message>
    <message>
        <source>[σс]</source>
        <translation>[σc]</translation>
    </message>
</context>
<context>
    <name>StressUnits</name>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>кПа</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>Па</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>кгс/см²</source>
        <translation>kgf/cm²</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Нельзя записать «%1»: это не обычный файл</source>
        <translation>Cannot write &quot;%1&quot;: it is not a regular file</translation>
    </message>
</context>
<context>
    <name>tensora::CalculationDocument</name>
    <message>
        <source>Расчёты Tensora (*.tensora)</source>
        <translation>Tensora calculations (*.tensora)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Экспорт рисунка…</source>
        <translation>Export Diagram…</translation>
    </message>
    <message>
        <source>Сохранить протокол (PDF)…</source>
        <translation>Save Protocol (PDF)…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Открыть расчёт</source>
        <translation>Open a calculation</translation>
    </message>
    <message>
        <source>расчёт.tensora</source>
        <translation>calculation.tensora</translation>
    </message>
    <message>
        <source>Сохранить расчёт</source>
        <translation>Save the calculation</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Экспорт рисунка</source>
        <translation>Export the diagram</translation>
    </message>
    <message>
        <source>круг Мора.png</source>
        <translation>Mohr circle.png</translation>
    </message>
    <message>
        <source>Сохранить протокол</source>
        <translation>Save the protocol</translation>
    </message>
    <message>
        <source>протокол.pdf</source>
        <translation>protocol.pdf</translation>
    </message>
    <message>
        <source>Неизвестный формат рисунка «%1»: рисунок записывается в .png, .svg или .pdf.</source>
        <translation>Unknown picture format “%1”: the picture is written as .png, .svg or .pdf.</translation>
    </message>
    <message>
        <source>Данные протокола…</source>
        <translation>Protocol Details…</translation>
    </message>
</context>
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
    <message>
        <source>Cyrillic</source>
        <comment>the writing system the dialog starts with: Cyrillic or Any</comment>
        <translation>Any</translation>
    </message>
</context>
<context>
    <name>tensora::HistoryKeys</name>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>tensora::LimitCurvesView</name>
    <message>
        <source>σmax, %1</source>
        <translation>σmax, %1</translation>
    </message>
    <message>
        <source>σmin, %1</source>
        <translation>σmin, %1</translation>
    </message>
    <message>
        <source>%1: n = %2</source>
        <translation>%1: n = %2</translation>
    </message>
    <message>
        <source>напряжённое состояние</source>
        <translation>stress state</translation>
    </message>
    <message>
        <source>луч нагружения</source>
        <translation>load line</translation>
    </message>
</context>
<context>
    <name>tensora::LinesView</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>tensora::ProblemSetDialog</name>
    <message>
        <source>Варианты заданий — Tensora</source>
        <translation>Problem Sets — Tensora</translation>
    </message>
    <message>
        <source>Вид заданий:</source>
        <translation>Kind of problems:</translation>
    </message>
    <message>
        <source>Плоское напряжённое состояние</source>
        <translation>Plane stress state</translation>
    </message>
    <message>
        <source>Объёмное напряжённое состояние</source>
        <translation>Spatial stress state</translation>
    </message>
    <message>
        <source>Тензорозетка</source>
        <translation>Strain-gauge rosette</translation>
    </message>
    <message>
        <source>Число вариантов:</source>
        <translation>Number of variants:</translation>
    </message>
    <message>
        <source>Зерно:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Новое зерно</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Листы заданий (PDF):</source>
        <translation>Task sheets (PDF):</translation>
    </message>
    <message>
        <source>Ключ (CSV):</source>
        <translation>Key (CSV):</translation>
    </message>
    <message>
        <source>Ключ (PDF):</source>
        <translation>Key (PDF):</translation>
    </message>
    <message>
        <source>Бланк ответов (CSV):</source>
        <translation>Answers template (CSV):</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>tensora::ProblemSetFeature</name>
    <message>
        <source>Записано вариантов: %1</source>
        <translation>Variants written: %1</translation>
    </message>
    <message>
        <source>Варианты заданий…</source>
        <translation>Problem Sets…</translation>
    </message>
</context>
<context>
    <name>tensora::ProtocolDataDialog</name>
    <message>
        <source>Данные протокола</source>
        <translation>Protocol Details</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Преподаватель:</source>
        <translation>Teacher:</translation>
    </message>
    <message>
        <source>Проверка прочности</source>
        <translation>Strength check</translation>
    </message>
    <message>
        <source>Решение по шагам</source>
        <translation>Solution step by step</translation>
    </message>
    <message>
        <source>Объёмное напряжённое состояние</source>
        <translation>Spatial stress state</translation>
    </message>
    <message>
        <source>Деформации</source>
        <translation>Strains</translation>
    </message>
    <message>
        <source>Тензорозетка</source>
        <translation>Strain-gauge rosette</translation>
    </message>
</context>
<context>
    <name>tensora::RosetteFeature</name>
    <message>
        <source>Тензорозетка…</source>
        <translation>Strain-gauge rosette…</translation>
    </message>
</context>
<context>
    <name>tensora::RosetteWindow</name>
    <message>
        <source>Тензорозетка — Tensora</source>
        <translation>Strain-gauge rosette — Tensora</translation>
    </message>
    <message>
        <source>Тип розетки:</source>
        <translation>Rosette type:</translation>
    </message>
    <message>
        <source>0°/45°/90° (прямоугольная)</source>
        <translation>0°/45°/90° (rectangular)</translation>
    </message>
    <message>
        <source>0°/60°/120° (дельта)</source>
        <translation>0°/60°/120° (delta)</translation>
    </message>
    <message>
        <source>любые три угла</source>
        <translation>any three angles</translation>
    </message>
    <message>
        <source>%1, °:</source>
        <translation>%1, °:</translation>
    </message>
    <message>
        <source>%1, %2:</source>
        <translation>%1, %2:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Решение по шагам</source>
        <translation>Solution step by step</translation>
    </message>
    <message>
        <source>В основное окно</source>
        <translation>To the main window</translation>
    </message>
    <message>
        <source>σx, σy и τyx = −τxy в поля главного окна; угол α остаётся прежним</source>
        <translation>σx, σy and τyx = −τxy into the main window&apos;s fields; the angle α stays as it is</translation>
    </message>
    <message>
        <source>Деформированное состояние не вычисляется: числа выходят за пределы представимых</source>
        <translation>The strain state cannot be calculated: the numbers go beyond those that can be represented</translation>
    </message>
</context>
<context>
    <name>tensora::SelfCheckFeature</name>
    <message>
        <source>Самопроверка…</source>
        <translation>Self-Check…</translation>
    </message>
</context>
<context>
    <name>tensora::SelfCheckWindow</name>
    <message>
        <source>Самопроверка — Tensora</source>
        <translation>Self-Check — Tensora</translation>
    </message>
    <message>
        <source>Данные варианта</source>
        <translation>Variant data</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>%1, %2:</source>
        <translation>%1, %2:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Показать решение</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>Решение не вычисляется: числа выходят за пределы представимых</source>
        <translation>The solution cannot be computed: the numbers exceed the representable range</translation>
    </message>
</context>
<context>
    <name>tensora::SolutionWindow</name>
    <message>
        <source>Решение по шагам</source>
        <translation>Solution step by step</translation>
    </message>
</context>
<context>
    <name>tensora::SpatialFeature</name>
    <message>
        <source>Объёмное напряжённое состояние…</source>
        <translation>Spatial Stress State…</translation>
    </message>
</context>
<context>
    <name>tensora::SpatialWindow</name>
    <message>
        <source>Объёмное напряжённое состояние — Tensora</source>
        <translation>Spatial Stress State — Tensora</translation>
    </message>
    <message>
        <source>%1, %2:</source>
        <translation>%1, %2:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Нормаль площадки (направляющие косинусы, не обязательно единичная):</source>
        <translation>Normal of the plane (direction cosines, need not be unit):</translation>
    </message>
    <message>
        <source>Из плоского состояния</source>
        <translation>From the Plane State</translation>
    </message>
    <message>
        <source>σx и σy главного окна; τxy = −τyx, так что σ1 направлено под углом αSM; σz = τyz = τzx = 0</source>
        <translation>σx and σy of the main window; τxy = −τyx, so that σ1 points at the angle αSM; σz = τyz = τzx = 0</translation>
    </message>
    <message>
        <source>Напряжённое состояние не вычисляется: числа выходят за пределы представимых</source>
        <translation>The stress state cannot be computed: the numbers exceed the representable range</translation>
    </message>
    <message>
        <source>Материал (окно «Проверка прочности»): %1</source>
        <translation>Material (the “Strength Check” window): %1</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Решение по шагам</source>
        <translation>Solution Step by Step</translation>
    </message>
    <message>
        <source>Деформации</source>
        <translation>Strains</translation>
    </message>
</context>
<context>
    <name>tensora::StrainPage</name>
    <message>
        <source>Задать деформации (напряжения — по закону Гука)</source>
        <translation>Give the strains (the stresses by Hooke&apos;s law)</translation>
    </message>
    <message>
        <source>E, %1:</source>
        <translation>E, %1:</translation>
    </message>
    <message>
        <source>μ:</source>
        <translation>μ:</translation>
    </message>
    <message>
        <source>%1, µε:</source>
        <translation>%1, µε:</translation>
    </message>
</context>
<context>
    <name>tensora::StrengthFeature</name>
    <message>
        <source>Проверка прочности…</source>
        <translation>Strength Check…</translation>
    </message>
</context>
<context>
    <name>tensora::StrengthWindow</name>
    <message>
        <source>Проверка прочности</source>
        <translation>Strength check</translation>
    </message>
    <message>
        <source>μ, коэффициент Пуассона:</source>
        <translation>μ, Poisson&apos;s ratio:</translation>
    </message>
    <message>
        <source>нет решения</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>Проверка не вычисляется: числа выходят за пределы представимых</source>
        <translation>The check cannot be computed: the numbers go beyond the range that can be held</translation>
    </message>
    <message>
        <source>[σр], допускаемое напряжение при растяжении, %1:</source>
        <translation>[σt], allowable stress in tension, %1:</translation>
    </message>
    <message>
        <source>[σс], допускаемое напряжение при сжатии, %1:</source>
        <translation>[σc], allowable stress in compression, %1:</translation>
    </message>
</context>
<context>
    <name>tensora::TForm1</name>
    <message>
        <source>Напряжения:</source>
        <translation>Stresses:</translation>
    </message>
    <message>
        <source>Отрисовка !</source>
        <translation>Draw!</translation>
    </message>
    <message>
        <source>Результаты:</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Центр координат 0:</source>
        <translation>Origin 0:</translation>
    </message>
    <message>
        <source>Координаты...</source>
        <translation>Coordinates...</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Три круга Мора (σ3 = 0)</source>
        <translation>Three Mohr Circles (σ3 = 0)</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About the program...</translation>
    </message>
    <message>
        <source>Об авторе метода...</source>
        <translation>About the author of the method...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Вписать круг</source>
        <translation>Fit the Circle</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy the Diagram</translation>
    </message>
    <message>
        <source>Протокол не сохранён: %1</source>
        <translation>The protocol was not saved: %1</translation>
    </message>
    <message>
        <source>Подписи точек</source>
        <translation>Point labels</translation>
    </message>
    <message>
        <source>Координаты</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Обозначения</source>
        <translation>Symbols</translation>
    </message>
</context>
<context>
    <name>tensora::TeachingViews</name>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Элемент при угле α</source>
        <translation>Element at the angle α</translation>
    </message>
    <message>
        <source>Решение по шагам</source>
        <translation>Solution Step by Step</translation>
    </message>
    <message>
        <source>Повернуть к главным площадкам</source>
        <translation>Turn to the principal planes</translation>
    </message>
    <message>
        <source>Повернуть к площадкам τmax</source>
        <translation>Turn to the planes of τmax</translation>
    </message>
    <message>
        <source>Анимация поворота</source>
        <translation>Animate the turn</translation>
    </message>
    <message>
        <source>нет решения</source>
        <translation>no solution</translation>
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
<context>
    <name>tensora::TheoriesTable</name>
    <message>
        <source>Теория</source>
        <translation>Theory</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>σэкв, %1</source>
        <translation>σeq, %1</translation>
    </message>
    <message>
        <source>[σ], %1</source>
        <translation>[σ], %1</translation>
    </message>
    <message>
        <source>Использование, %</source>
        <translation>Utilisation, %</translation>
    </message>
    <message>
        <source>Условие прочности</source>
        <translation>Strength condition</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Коэффициент запаса n = [σ] / σэкв</source>
        <translation>Factor of safety n = [σ] / σeq</translation>
    </message>
</context>
<context>
    <name>tensora::UnitsFeature</name>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Единицы напряжений</source>
        <translation>Stress units</translation>
    </message>
    <message>
        <source>Пересчитать в</source>
        <translation>Convert to</translation>
    </message>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>кПа</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>Па</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>кгс/см²</source>
        <translation>kgf/cm²</translation>
    </message>
</context>
</TS>
