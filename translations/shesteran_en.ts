<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlternativesModel</name>
    <message>
        <source>Передаточное отношение</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Точная дробь</source>
        <translation>Exact fraction</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Отклонение</source>
        <translation>Deviation</translation>
    </message>
</context>
<context>
    <name>CardButton</name>
    <message>
        <source>Карта на&amp;ладки...</source>
        <translation>Set-up car&amp;d...</translation>
    </message>
    <message>
        <source>Выберите строку, чтобы напечатать карту наладки ее гитары</source>
        <translation>Choose a row to print the set-up card of its train</translation>
    </message>
    <message>
        <source>Для этой строки гитара не найдена: карту наладки печатать нечего</source>
        <translation>No train was found for this row: there is no set-up card to print</translation>
    </message>
    <message>
        <source>Напечатать карту наладки гитары выбранной строки</source>
        <translation>Print the set-up card of the chosen row&apos;s train</translation>
    </message>
</context>
<context>
    <name>DivisionPrint</name>
    <message>
        <source>&lt;h3&gt;Таблица делений: %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Division table: %1&lt;/h3&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HeadWords</name>
    <message>
        <source>%1, пластина %2</source>
        <translation>%1, plate %2</translation>
    </message>
    <message>
        <source>рукоятка: %1, затем пластина: %2, пластина %3</source>
        <translation>crank: %1, then the plate: %2, plate %3</translation>
    </message>
    <message>
        <source>без паразитных колес</source>
        <translation>no idlers</translation>
    </message>
    <message numerus="yes">
        <source>%n паразитное колесо(а)</source>
        <translation>
            <numerusform>%n idler</numerusform>
            <numerusform>%n idlers</numerusform>
        </translation>
    </message>
    <message>
        <source>пластина вращается вместе с рукояткой</source>
        <translation>the plate turns with the crank</translation>
    </message>
    <message>
        <source>пластина вращается против рукоятки</source>
        <translation>the plate turns against the crank</translation>
    </message>
    <message>
        <source>по числу %1: %2; колеса %3 (i = %4), %5, %6</source>
        <translation>by the number %1: %2; gears %3 (i = %4), %5, %6</translation>
    </message>
    <message>
        <source>Для %1 делений не подходит ни одна окружность.</source>
        <translation>No circle suits %1 divisions.</translation>
    </message>
    <message>
        <source>Для %1 делений не подходит ни одна окружность; ближайшие числа: %2.</source>
        <translation>No circle suits %1 divisions; the nearest numbers: %2.</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message numerus="yes">
        <source>%n отверстие(й)</source>
        <translation>
            <numerusform>%n hole</numerusform>
            <numerusform>%n holes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 назад на окружности %2</source>
        <translation>%1 back on the %2-hole circle</translation>
    </message>
    <message>
        <source>%1 на окружности %2</source>
        <translation>%1 on the %2-hole circle</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message numerus="yes">
        <source>%n оборот(ов)</source>
        <translation>
            <numerusform>%n turn</numerusform>
            <numerusform>%n turns</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LayoutChoiceBox</name>
    <message>
        <source>как в главном окне</source>
        <translation>as in the main window</translation>
    </message>
    <message>
        <source>через паразитное колесо</source>
        <translation>through an idler</translation>
    </message>
    <message>
        <source>трехпарная</source>
        <translation>three pairs</translation>
    </message>
    <message>
        <source>любая</source>
        <translation>any</translation>
    </message>
    <message>
        <source>Схема гитары, по которой ищутся наборы</source>
        <translation>The layout of the change-gear train the search uses</translation>
    </message>
</context>
<context>
    <name>LayoutListModel</name>
    <message>
        <source>Паразитное</source>
        <translation>Idler</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Передаточное отношение</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Точная дробь</source>
        <translation>Exact fraction</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Отклонение</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>однопарная</source>
        <translation>single pair</translation>
    </message>
    <message>
        <source>через паразитное</source>
        <translation>through an idler</translation>
    </message>
    <message>
        <source>двухпарная</source>
        <translation>two pairs</translation>
    </message>
    <message>
        <source>трехпарная</source>
        <translation>three pairs</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1 (Расчет %2 %)</source>
        <translation>%1 (Calculating %2 %)</translation>
    </message>
    <message>
        <source>Неверное количество шестерен (&lt;1 или &gt;1000).</source>
        <translation>Wrong number of gears (&lt;1 or &gt;1000).</translation>
    </message>
    <message>
        <source>%1 ч. %2 мин. %3 сек.</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 ч. %2 сек.</source>
        <translation>%1 h %2 s</translation>
    </message>
    <message>
        <source>%1 мин. %2 сек.</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 сек.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Ни одна шестерня не улучшает таблицу.</source>
        <translation>No gear improves the chart.</translation>
    </message>
    <message>
        <source>В наборе уже 1000 шестерен: больше расчет не принимает.</source>
        <translation>The gear set already has 1000 gears: a calculation takes no more.</translation>
    </message>
    <message>
        <source>Допуск должен быть числом (в процентах).</source>
        <translation>The tolerance must be a number (in percent).</translation>
    </message>
    <message>
        <source>Передаточное отношение по резьбе вне допустимого диапазона.</source>
        <translation>The ratio for the thread is out of the admissible range.</translation>
    </message>
    <message>
        <source>Ошибка ввода! Это не число!<byte value="xd"/>Разделитель для обыкновенной дроби - /.</source>
        <translation>Input error! This is not a number!<byte value="xd"/>The separator of a common fraction is /.</translation>
    </message>
    <message>
        <source>Таких колес нет</source>
        <translation>No such gears</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Идет расчет. Ждите.</source>
        <translation>Calculating. Please wait.</translation>
    </message>
    <message>
        <source>Нижняя граница условия: %1 - введена некорректно.</source>
        <translation>The lower bound of the limit %1 is entered incorrectly.</translation>
    </message>
    <message>
        <source>Верхняя граница условия: %1 - введена некорректно.</source>
        <translation>The upper bound of the limit %1 is entered incorrectly.</translation>
    </message>
    <message>
        <source>Перекрывается поле для условия: %1.</source>
        <translation>The bounds of the limit %1 overlap.</translation>
    </message>
    <message>
        <source>Точность расчета введена некорректно.</source>
        <translation>The accuracy is entered incorrectly.</translation>
    </message>
    <message>
        <source>Шаг резьбы должен быть числом больше нуля.</source>
        <translation>The thread pitch must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Число ниток на дюйм должно быть числом больше нуля.</source>
        <translation>Threads per inch must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Модуль червяка должен быть числом больше нуля.</source>
        <translation>The worm module must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Питч червяка (DP) должен быть числом больше нуля.</source>
        <translation>The diametral pitch (DP) of the worm must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Число заходов должно быть целым числом больше нуля.</source>
        <translation>The number of starts must be a whole number greater than zero.</translation>
    </message>
    <message>
        <source>Шаг ходового винта должен быть числом больше нуля.</source>
        <translation>The lead screw pitch must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Постоянная станка должна быть числом больше нуля.</source>
        <translation>The machine constant must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Неверное количество шестерен (более 1000).</source>
        <translation>Wrong number of gears (more than 1000).</translation>
    </message>
    <message>
        <source>Ошибка ввода!<byte value="xd"/>Число зубьев шестерни должно быть целым числом от 10 до 250.</source>
        <translation>Input error!<byte value="xd"/>The number of teeth of a gear must be a whole number from 10 to 250.</translation>
    </message>
    <message>
        <source>Шестеран - [%1]</source>
        <translation>Shesteran - [%1]</translation>
    </message>
    <message>
        <source>Задание резьбы не распознано: &apos;%1&apos; (например: 1,25mm, 11tpi, m2, dp10).</source>
        <translation>The thread job is not recognised: &apos;%1&apos; (for example: 1,25mm, 11tpi, m2, dp10).</translation>
    </message>
    <message>
        <source>В файле набора шестерен (кодировка Windows-1251) нельзя сохранить знаки: %1. Они будут записаны как «?».<byte value="xd"/>Все равно сохранить?</source>
        <translation>The gear set file (encoding Windows-1251) cannot keep the characters: %1. They will be written as &quot;?&quot;.<byte value="xd"/>Save all the same?</translation>
    </message>
    <message>
        <source>В файле набора шестерен (кодировка Windows-1251) нельзя сохранить знаки: %1 и еще %2. Они будут записаны как «?».<byte value="xd"/>Все равно сохранить?</source>
        <translation>The gear set file (encoding Windows-1251) cannot keep the characters: %1 and %2 more. They will be written as &quot;?&quot;.<byte value="xd"/>Save all the same?</translation>
    </message>
    <message>
        <source>Угол не распознан: &apos;%1&apos; (например: 15°, 15°30&apos;, 8°6&apos;34&quot;, 15 30 0, 15,5).</source>
        <translation>The angle is not recognised: &apos;%1&apos; (for example: 15°, 15°30&apos;, 8°6&apos;34&quot;, 15 30 0, 15,5).</translation>
    </message>
    <message>
        <source>Фреза и колесо одноименного наклона: в гитару дифференциала поставить паразитное колесо.</source>
        <translation>Hob and gear of the same hand: put an idler into the differential change gears.</translation>
    </message>
    <message>
        <source>Фреза и колесо одноименного наклона: паразитное колесо в гитаре дифференциала не нужно.</source>
        <translation>Hob and gear of the same hand: the differential change gears need no idler.</translation>
    </message>
    <message>
        <source>Фреза и колесо разноименного наклона: в гитару дифференциала поставить паразитное колесо.</source>
        <translation>Hob and gear of opposite hands: put an idler into the differential change gears.</translation>
    </message>
    <message>
        <source>Фреза и колесо разноименного наклона: паразитное колесо в гитаре дифференциала не нужно.</source>
        <translation>Hob and gear of opposite hands: the differential change gears need no idler.</translation>
    </message>
    <message>
        <source>Постоянная гитары деления должна быть числом или дробью больше нуля (без π).</source>
        <translation>The constant of the index change gears must be a number or a fraction greater than zero (without π).</translation>
    </message>
    <message>
        <source>Постоянная гитары дифференциала должна быть числом больше нуля, дробью или числом с π (например: 25/π).</source>
        <translation>The constant of the differential change gears must be a number greater than zero, a fraction or a number with π (for example: 25/π).</translation>
    </message>
    <message>
        <source>Постоянная гитары подач должна быть числом больше нуля, дробью или числом с π.</source>
        <translation>The constant of the feed change gears must be a number greater than zero, a fraction or a number with π.</translation>
    </message>
    <message>
        <source>Число заходов фрезы должно быть целым числом больше нуля.</source>
        <translation>The hob starts must be a whole number greater than zero.</translation>
    </message>
    <message>
        <source>Нормальный модуль должен быть числом больше нуля.</source>
        <translation>The normal module must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Ширина венца должна быть числом больше нуля.</source>
        <translation>The face width must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Число зубьев колеса должно быть целым числом больше нуля.</source>
        <translation>The number of teeth of the gear must be a whole number greater than zero.</translation>
    </message>
    <message>
        <source>Угол наклона зуба должен быть больше 0° и меньше 90°.</source>
        <translation>The helix angle must be greater than 0° and less than 90°.</translation>
    </message>
    <message>
        <source>Подача должна быть числом больше нуля.</source>
        <translation>The feed must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Передаточное отношение гитары вне допустимого диапазона.</source>
        <translation>The ratio of the change gears is out of the admissible range.</translation>
    </message>
    <message>
        <source>Прямозубое колесо: гитара дифференциала не нужна.</source>
        <translation>Spur gear: no differential change gears are needed.</translation>
    </message>
    <message>
        <source>Подача не задана.</source>
        <translation>No feed is given.</translation>
    </message>
    <message>
        <source>Постоянная гитары подач не задана.</source>
        <translation>No constant of the feed change gears is given.</translation>
    </message>
    <message>
        <source>Для такого числа зубьев постоянная гитары деления не задана.</source>
        <translation>No constant of the index change gears is given for this number of teeth.</translation>
    </message>
    <message>
        <source>Точного набора нет: показан ближайший, деление не сойдется.</source>
        <translation>No exact train: the nearest is shown, the indexing will not close.</translation>
    </message>
    <message>
        <source>Колеса: колес нет</source>
        <translation>Gears: none</translation>
    </message>
    <message>
        <source>Колесо</source>
        <translation>Gear</translation>
    </message>
    <message>
        <source>Станок</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Гитара деления</source>
        <translation>Index change gears</translation>
    </message>
    <message>
        <source>Гитара дифференциала</source>
        <translation>Differential change gears</translation>
    </message>
    <message>
        <source>Гитара подач</source>
        <translation>Feed change gears</translation>
    </message>
    <message>
        <source>Постоянная: %1</source>
        <translation>Constant: %1</translation>
    </message>
    <message>
        <source>Постоянные колеса: %1</source>
        <translation>Fixed gears: %1</translation>
    </message>
    <message>
        <source>Передаточное отношение: %1</source>
        <translation>Ratio: %1</translation>
    </message>
    <message>
        <source>Колеса: %1</source>
        <translation>Gears: %1</translation>
    </message>
    <message>
        <source>Получено: %1 (отклонение %2 ppm)</source>
        <translation>Obtained: %1 (deviation %2 ppm)</translation>
    </message>
    <message>
        <source>Число зубьев: %1</source>
        <translation>Number of teeth: %1</translation>
    </message>
    <message>
        <source>Нормальный модуль: %1 мм</source>
        <translation>Normal module: %1 mm</translation>
    </message>
    <message>
        <source>Угол наклона зуба: %1, правое</source>
        <translation>Helix angle: %1, right-hand</translation>
    </message>
    <message>
        <source>Угол наклона зуба: %1, левое</source>
        <translation>Helix angle: %1, left-hand</translation>
    </message>
    <message>
        <source>Ширина венца: %1 мм</source>
        <translation>Face width: %1 mm</translation>
    </message>
    <message>
        <source>Фреза: заходов %1, правое</source>
        <translation>Hob: starts %1, right-hand</translation>
    </message>
    <message>
        <source>Фреза: заходов %1, левое</source>
        <translation>Hob: starts %1, left-hand</translation>
    </message>
    <message>
        <source>Подача: %1 мм/об стола</source>
        <translation>Feed: %1 mm per table revolution</translation>
    </message>
    <message>
        <source>Нарезаемый угол: %1 (ошибка %2&quot;)</source>
        <translation>Helix angle cut: %1 (error %2&quot;)</translation>
    </message>
    <message>
        <source>Отклонение винтовой линии на ширине венца: %1 мм</source>
        <translation>Lead error of the helix over the face width: %1 mm</translation>
    </message>
    <message>
        <source>Число делений должно быть целым числом больше нуля или углом, например 7°30&apos; или 7,5deg.</source>
        <translation>The number of divisions must be a whole number greater than zero or an angle, for example 7°30&apos; or 7,5deg.</translation>
    </message>
    <message>
        <source>Угол должен быть больше 0° и не больше 360°.</source>
        <translation>The angle must be greater than 0° and at most 360°.</translation>
    </message>
    <message>
        <source>Окружности пластин и колеса головки пишутся целыми числами через запятую, пластины - через точку с запятой.</source>
        <translation>The hole circles and the head&apos;s change gears are whole numbers separated by commas, the index plates by semicolons.</translation>
    </message>
    <message>
        <source>Шаг ходового винта стола должен быть числом больше нуля.</source>
        <translation>The table lead screw pitch must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Шаг винтовой линии должен быть числом больше нуля.</source>
        <translation>The lead of the helix must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Диаметр заготовки должен быть числом больше нуля.</source>
        <translation>The diameter of the blank must be a number greater than zero.</translation>
    </message>
    <message>
        <source>Угол наклона винтовой линии должен быть больше 0° и меньше 90°.</source>
        <translation>The helix angle must be greater than 0° and less than 90°.</translation>
    </message>
    <message>
        <source>Передаточное число головки должно быть целым числом от 1 до 1000.</source>
        <translation>The head ratio must be a whole number from 1 to 1000.</translation>
    </message>
    <message>
        <source>У головки должна быть хотя бы одна делительная пластина.</source>
        <translation>The head must have at least one index plate.</translation>
    </message>
    <message>
        <source>Делительная пластина должна иметь хотя бы одну окружность отверстий.</source>
        <translation>An index plate must have at least one hole circle.</translation>
    </message>
    <message>
        <source>Число отверстий окружности должно быть целым числом от 2 до 1000.</source>
        <translation>The number of holes of a circle must be a whole number from 2 to 1000.</translation>
    </message>
    <message>
        <source>Число зубьев сменного колеса головки должно быть от 10 до 250.</source>
        <translation>The number of teeth of the head&apos;s change gear must be from 10 to 250.</translation>
    </message>
    <message>
        <source>Суммы зубьев пары гитары головки: от 0 до 500, нижняя не больше верхней (0 - без ограничения).</source>
        <translation>Tooth sums of a pair of the head&apos;s change gears: from 0 to 500, the lower not above the upper (0: no limit).</translation>
    </message>
    <message>
        <source>Резьба</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Отношение</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Получено</source>
        <translation>Obtained</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Шаг, мм</source>
        <translation>Lead, mm</translation>
    </message>
    <message>
        <source>Отклонение, ppm</source>
        <translation>Deviation, ppm</translation>
    </message>
    <message>
        <source>мм на 100 мм</source>
        <translation>mm per 100 mm</translation>
    </message>
    <message>
        <source>Отметка</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Второй вариант</source>
        <translation>Runner-up</translation>
    </message>
    <message>
        <source>Его отклонение, ppm</source>
        <translation>Its deviation, ppm</translation>
    </message>
    <message>
        <source>Ходовой винт %1, постоянная %2, заходов %3</source>
        <translation>Lead screw %1, constant %2, starts %3</translation>
    </message>
    <message>
        <source>%1 нитка на дюйм</source>
        <translation>%1 TPI</translation>
    </message>
    <message>
        <source>%1 нитки на дюйм</source>
        <translation>%1 TPI</translation>
    </message>
    <message>
        <source>%1 ниток на дюйм</source>
        <translation>%1 TPI</translation>
    </message>
    <message>
        <source>модуль %1</source>
        <translation>module %1</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>вне допуска</source>
        <translation>out of tolerance</translation>
    </message>
    <message>
        <source>нет колес</source>
        <translation>no gears</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Делений</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Способ</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Обороты</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Отверстия</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Окружность</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Пластина</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Отверстия 2</source>
        <translation>Holes 2</translation>
    </message>
    <message>
        <source>Окружность 2</source>
        <translation>Circle 2</translation>
    </message>
    <message>
        <source>Число A</source>
        <translation>Number A</translation>
    </message>
    <message>
        <source>Паразитные</source>
        <translation>Idlers</translation>
    </message>
    <message>
        <source>Направление</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Наладка</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Отношение гитары: %1</source>
        <translation>Ratio of the train: %1</translation>
    </message>
    <message>
        <source>Положение %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>шаг %1 мм, %2 ниток на дюйм</source>
        <translation>lead %1 mm, %2 TPI</translation>
    </message>
    <message>
        <source>%1 ниток на дюйм, шаг %2 мм</source>
        <translation>%1 TPI, lead %2 mm</translation>
    </message>
    <message>
        <source>отклонение %1 ppm, %2 мм на 100 мм, %3 тыс. дюйма на дюйм, %4 на фут</source>
        <translation>deviation %1 ppm, %2 mm per 100 mm, %3 thou per inch, %4 per foot</translation>
    </message>
    <message>
        <source>отклонение %1 тыс. дюйма на дюйм, %2 на фут, %3 ppm, %4 мм на 100 мм</source>
        <translation>deviation %1 thou per inch, %2 per foot, %3 ppm, %4 mm per 100 mm</translation>
    </message>
    <message>
        <source>Ограничения настроек выполнены.</source>
        <translation>The train keeps to the limits of the settings.</translation>
    </message>
    <message>
        <source>Нарушены ограничения настроек:</source>
        <translation>The train breaks limits of the settings:</translation>
    </message>
    <message>
        <source>  %1: %2</source>
        <translation>  rule %1: %2</translation>
    </message>
    <message>
        <source>нет колеса %1</source>
        <translation>no gear %1</translation>
    </message>
    <message>
        <source>колес %1: %2, а нужно %3</source>
        <translation>gears %1: %2, %3 needed</translation>
    </message>
    <message>
        <source>Гитара записывается зубьями через запятую: A,B, A,B,C,D или A,B,C,D,E,F (например: 20,80,70,60): &apos;%1&apos;.</source>
        <translation>A train is written as its tooth counts separated by commas: A,B, A,B,C,D or A,B,C,D,E,F (for example: 20,80,70,60): &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Число зубьев колеса должно быть целым числом от 10 до 250: &apos;%1&apos;.</source>
        <translation>The number of teeth of a gear must be a whole number from 10 to 250: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Паразитное</source>
        <translation>Idler</translation>
    </message>
    <message>
        <source>Положение</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>%1 через %2</source>
        <translation>%1 through %2</translation>
    </message>
</context>
<context>
    <name>SetupCard</name>
    <message>
        <source>Карта наладки зубофрезерного станка</source>
        <translation>Set-up sheet of the gear hobbing machine</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Модель станка</source>
        <translation>Machine model</translation>
    </message>
    <message>
        <source>Тип гитары</source>
        <translation>Train type</translation>
    </message>
    <message>
        <source>Список имеющихся шестерен</source>
        <translation>List of available gears</translation>
    </message>
    <message>
        <source>Новая шестерня</source>
        <translation>New gear</translation>
    </message>
    <message>
        <source>Очистить список шестерен</source>
        <translation>Clear the list of gears</translation>
    </message>
    <message>
        <source>Условие зацепления (сумма зубьев колес, только для однопарных)</source>
        <translation>Meshing condition (tooth sum of the gears, single-pair trains only)</translation>
    </message>
    <message>
        <source>Передаточное отношение (десятичная или обыкновенная дробь)</source>
        <translation>Ratio (a decimal or a common fraction)</translation>
    </message>
    <message>
        <source>Очистить результаты расчета</source>
        <translation>Clear the results</translation>
    </message>
</context>
<context>
    <name>TrainDrawing</name>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>зазор %1 (мин. %2)</source>
        <translation>clearance %1 (min. %2)</translation>
    </message>
</context>
<context>
    <name>TrainPanel</name>
    <message>
        <source>Гитара %1, модуль %2 мм, отношение %3 (%4)</source>
        <translation>Train %1, module %2 mm, ratio %3 (%4)</translation>
    </message>
</context>
<context>
    <name>shesteran::AlternativesWindow</name>
    <message>
        <source>Варианты</source>
        <translation>Alternatives</translation>
    </message>
    <message>
        <source>Показать &amp;вариантов:</source>
        <translation>Show &amp;trains:</translation>
    </message>
    <message>
        <source>&amp;Пересчитать</source>
        <translation>&amp;Recalculate</translation>
    </message>
    <message>
        <source>В &amp;главное окно</source>
        <translation>To the main &amp;window</translation>
    </message>
    <message>
        <source>Показать выбранную гитару в результатах главного окна (Enter, двойной щелчок)</source>
        <translation>Show the selected train in the main window&apos;s results (Enter, double click)</translation>
    </message>
    <message>
        <source>Показать вариантов</source>
        <translation>Trains to show</translation>
    </message>
    <message>
        <source>Варианты гитар</source>
        <translation>Alternative trains</translation>
    </message>
    <message>
        <source>Допустимые гитары, лучшая первой</source>
        <translation>Admissible trains, best first</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Передаточное отношение: %1</source>
        <translation>Ratio: %1</translation>
    </message>
    <message>
        <source>Метод: %1</source>
        <translation>Method: %1</translation>
    </message>
    <message>
        <source>для однопарных гитар</source>
        <translation>for single-pair trains</translation>
    </message>
    <message>
        <source>для двухпарных гитар</source>
        <translation>for compound trains (two pairs)</translation>
    </message>
    <message>
        <source>Найдено вариантов с погрешностью меньше %1: %2, показано %3</source>
        <translation>Trains found with an error below %1: %2, shown %3</translation>
    </message>
    <message>
        <source>Найдено вариантов (все допустимые гитары): %1, показано %2</source>
        <translation>Trains found (all admissible trains): %1, shown %2</translation>
    </message>
    <message>
        <source>Нет ни одного варианта с погрешностью меньше %1.</source>
        <translation>No train has an error below %1.</translation>
    </message>
    <message>
        <source>Нет ни одной допустимой гитары из этих шестерен при этих настройках.</source>
        <translation>These gears give no admissible train under these settings.</translation>
    </message>
    <message>
        <source>Ни один вариант не близок к заданному отношению.</source>
        <translation>No train comes near the requested ratio.</translation>
    </message>
    <message>
        <source>Ни один вариант не близок к заданному отношению: лучший отличается от него на %1 %.</source>
        <translation>No train comes near the requested ratio: the best differs from it by %1 %.</translation>
    </message>
    <message>
        <source>через паразитное колесо</source>
        <translation>through an idler</translation>
    </message>
    <message>
        <source>трехпарная</source>
        <translation>three pairs</translation>
    </message>
    <message>
        <source>любая</source>
        <translation>any</translation>
    </message>
    <message>
        <source>С&amp;хема гитары:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>Схема гитары</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Ход поиска</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>П&amp;рервать</source>
        <translation>Sto&amp;p</translation>
    </message>
    <message>
        <source>Прервать поиск гитар</source>
        <translation>Stop the search for trains</translation>
    </message>
    <message>
        <source>Поиск прерван: список не составлен.</source>
        <translation>Search stopped: no list was made.</translation>
    </message>
    <message>
        <source>Схема: %1</source>
        <translation>Layout: %1</translation>
    </message>
    <message>
        <source>Главное окно показывает только одно- и двухпарные гитары: эту гитару (через паразитное колесо или трехпарную) в него не передать</source>
        <translation>The main window shows single-pair and two-pair trains only: this train (through an idler or of three pairs) cannot go there</translation>
    </message>
</context>
<context>
    <name>shesteran::ChartModel</name>
    <message>
        <source>Положение коробки передач: %1</source>
        <translation>Gearbox position: %1</translation>
    </message>
</context>
<context>
    <name>shesteran::ChartWindow</name>
    <message>
        <source>Значения ряда</source>
        <translation>Values of the series</translation>
    </message>
    <message>
        <source>Второй &amp;вариант</source>
        <translation>Runner-&amp;up</translation>
    </message>
    <message>
        <source>Таблица резьб</source>
        <translation>Thread chart</translation>
    </message>
    <message>
        <source>Резьбы и отметки таблицы</source>
        <translation>Threads and marks of the chart</translation>
    </message>
    <message>
        <source>Шестерня к покупке</source>
        <translation>Gear to buy</translation>
    </message>
    <message>
        <source>&amp;Ряд:</source>
        <translation>&amp;Series:</translation>
    </message>
    <message>
        <source>&amp;Допуск, %:</source>
        <translation>&amp;Tolerance, %:</translation>
    </message>
    <message>
        <source>Ряд «%1» не принят: значение «%2» — %3 Таблица показана по прежнему ряду.</source>
        <translation>Series &quot;%1&quot; is not taken: value &quot;%2&quot; — %3 The chart shows the previous series.</translation>
    </message>
    <message>
        <source>Таблица резьб не составлена: %1</source>
        <translation>The thread chart is not made: %1</translation>
    </message>
    <message>
        <source>В таблице нет ни одной резьбы: выбранный ряд пуст.</source>
        <translation>The chart has no thread: the chosen series is empty.</translation>
    </message>
    <message>
        <source> Сохранять нечего.</source>
        <translation> Nothing to save.</translation>
    </message>
    <message>
        <source>таблица резьб</source>
        <translation>thread chart</translation>
    </message>
    <message>
        <source> Печатать нечего.</source>
        <translation> Nothing to print.</translation>
    </message>
    <message>
        <source>, коробка передач %1</source>
        <translation>, gearbox %1</translation>
    </message>
    <message>
        <source>%1 зуб.: в допуске еще %2</source>
        <translation>%1 teeth: %2 more within the tolerance</translation>
    </message>
    <message>
        <source>; выйдут из допуска %1</source>
        <translation>; %1 go out of the tolerance</translation>
    </message>
    <message>
        <source>; в допуске будет %1 из %2</source>
        <translation>; %1 of %2 will be within the tolerance</translation>
    </message>
    <message>
        <source>; без колес: %1</source>
        <translation>; without gears: %1</translation>
    </message>
    <message>
        <source>; наибольшее отклонение %1 ppm</source>
        <translation>; the largest deviation %1 ppm</translation>
    </message>
    <message>
        <source>Значения ряда через пробел</source>
        <translation>The values of the series separated by blanks</translation>
    </message>
    <message>
        <source>По &amp;умолчанию</source>
        <translation>De&amp;fault</translation>
    </message>
    <message>
        <source>Лучший другой набор колес, если первый не встает на станок</source>
        <translation>The best other set of gears, if the first does not fit the machine</translation>
    </message>
    <message>
        <source>Какую шестерню &amp;купить</source>
        <translation>Which gear to &amp;buy</translation>
    </message>
    <message>
        <source>Сохранить &amp;CSV...</source>
        <translation>Save &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Печать...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Резьб: %1, вне допуска: %2, нет колес: %3</source>
        <translation>Threads: %1, out of tolerance: %2, no gears: %3</translation>
    </message>
    <message>
        <source>Сохранение таблицы резьб</source>
        <translation>Saving the thread chart</translation>
    </message>
    <message>
        <source>Идет расчет таблицы резьб. Ждите.</source>
        <translation>The thread chart is being calculated. Please wait.</translation>
    </message>
    <message>
        <source>Расчет таблицы прерван: таблица не составлена.</source>
        <translation>Calculation stopped: no chart was made.</translation>
    </message>
    <message>
        <source>Шестерня к покупке подбирается для гитары из одной или двух пар, как в главном окне</source>
        <translation>The gear to buy is chosen for a train of one or two pairs, as in the main window</translation>
    </message>
    <message>
        <source>Ход расчета таблицы</source>
        <translation>Chart progress</translation>
    </message>
    <message>
        <source>Прерв&amp;ать</source>
        <translation>St&amp;op</translation>
    </message>
    <message>
        <source>Прервать расчет таблицы</source>
        <translation>Stop the calculation of the chart</translation>
    </message>
    <message>
        <source>Схе&amp;ма гитары:</source>
        <translation>&amp;Layout:</translation>
    </message>
</context>
<context>
    <name>shesteran::DividingHeadWindow</name>
    <message>
        <source>Делительная головка</source>
        <translation>Dividing head</translation>
    </message>
    <message>
        <source>Головка</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Три стандартные пластины</source>
        <translation>Three standard plates</translation>
    </message>
    <message>
        <source>Двусторонняя пластина</source>
        <translation>Two-sided plate</translation>
    </message>
    <message>
        <source>Оборотов рукоятки на один оборот шпинделя</source>
        <translation>Crank turns per spindle turn</translation>
    </message>
    <message>
        <source>Окружности отверстий через запятую, пластины через точку с запятой</source>
        <translation>Hole circles separated by commas, index plates by semicolons</translation>
    </message>
    <message>
        <source>Сменные колеса головки через запятую; пусто - головка без гитары</source>
        <translation>The head&apos;s change gears separated by commas; empty: a head without change gears</translation>
    </message>
    <message>
        <source>одна пара с паразитными</source>
        <translation>one pair with idlers</translation>
    </message>
    <message>
        <source>две пары</source>
        <translation>two pairs</translation>
    </message>
    <message>
        <source>любая, меньше колес</source>
        <translation>any, fewer gears</translation>
    </message>
    <message>
        <source>с одним паразитным пластина вращается с рукояткой</source>
        <translation>with one idler the plate turns with the crank</translation>
    </message>
    <message>
        <source>с одним паразитным пластина вращается против рукоятки</source>
        <translation>with one idler the plate turns against the crank</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Сумма зубьев пары, которую берет гитара головки; &quot;нет&quot; - без ограничения</source>
        <translation>Tooth sum of a pair the head&apos;s change gears take; &quot;none&quot;: no limit</translation>
    </message>
    <message>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Деление</source>
        <translation>Indexing</translation>
    </message>
    <message>
        <source>Число делений (127) или угол (7°30&apos;, 7,5deg)</source>
        <translation>Number of divisions (127) or an angle (7°30&apos;, 7,5deg)</translation>
    </message>
    <message>
        <source>Таблица делений</source>
        <translation>Division table</translation>
    </message>
    <message>
        <source>Фрезерование винтовых канавок</source>
        <translation>Helical milling</translation>
    </message>
    <message>
        <source>Шаг винтовой линии в мм (600) или диаметр и угол наклона (100,45°)</source>
        <translation>Lead of the helix in mm (600) or the diameter and the helix angle (100,45°)</translation>
    </message>
    <message>
        <source>R = %1; пластины %2; колеса %3</source>
        <translation>R = %1; index plates %2; gears %3</translation>
    </message>
    <message>
        <source>Простое деление</source>
        <translation>Simple indexing</translation>
    </message>
    <message>
        <source>Составное деление (две окружности одной пластины)</source>
        <translation>Compound indexing (two hole circles of one plate)</translation>
    </message>
    <message>
        <source>Дифференциальное деление</source>
        <translation>Differential indexing</translation>
    </message>
    <message>
        <source>Деление невозможно</source>
        <translation>No indexing possible</translation>
    </message>
    <message>
        <source>%1, делений: %2</source>
        <translation>%1, divisions: %2</translation>
    </message>
    <message>
        <source>Гитара головки %1</source>
        <translation>Head&apos;s change gears %1</translation>
    </message>
    <message>
        <source>Таблица делений: от меньшего числа к большему, не больше 10000 строк.</source>
        <translation>Division table: from the smaller number to the larger, at most 10000 lines.</translation>
    </message>
    <message>
        <source>Сохранение таблицы делений</source>
        <translation>Save the division table</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)|*.csv</source>
        <translation>CSV tables (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>деления</source>
        <translation>divisions</translation>
    </message>
    <message>
        <source>i = %1</source>
        <translation>i = %1</translation>
    </message>
    <message>
        <source>; колеса %1/%2 · %3/%4, i = %5; шаг %6 мм, отклонение %7 ppm</source>
        <translation>; gears %1/%2 · %3/%4, i = %5; lead %6 mm, deviation %7 ppm</translation>
    </message>
    <message>
        <source>&amp;Подставить</source>
        <translation>&amp;Fill in</translation>
    </message>
    <message>
        <source>&amp;до</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <source>Обр&amp;азец:</source>
        <translation>&amp;Preset:</translation>
    </message>
    <message>
        <source>&amp;Характеристика R:</source>
        <translation>&amp;Head ratio R:</translation>
    </message>
    <message>
        <source>П&amp;ластины:</source>
        <translation>&amp;Index plates:</translation>
    </message>
    <message>
        <source>&amp;Колеса:</source>
        <translation>&amp;Gears:</translation>
    </message>
    <message>
        <source>&amp;Гитара:</source>
        <translation>&amp;Change gears:</translation>
    </message>
    <message>
        <source>Пара&amp;зитное:</source>
        <translation>I&amp;dler:</translation>
    </message>
    <message>
        <source>&amp;Сумма зубьев пары:</source>
        <translation>T&amp;ooth sum of a pair:</translation>
    </message>
    <message>
        <source>Сумма зубьев пары от</source>
        <translation>Tooth sum of a pair from</translation>
    </message>
    <message>
        <source>Сумма зубьев пары до</source>
        <translation>Tooth sum of a pair to</translation>
    </message>
    <message>
        <source>&amp;Рассчитать</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>Делений или &amp;угол:</source>
        <translation>Di&amp;visions or angle:</translation>
    </message>
    <message>
        <source>Способы деления</source>
        <translation>Ways of indexing</translation>
    </message>
    <message>
        <source>Соста&amp;вить</source>
        <translation>Ma&amp;ke</translation>
    </message>
    <message>
        <source>Сохран&amp;ить CSV...</source>
        <translation>&amp;Save CSV...</translation>
    </message>
    <message>
        <source>Пе&amp;чать...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <source>О&amp;т:</source>
        <translation>Fro&amp;m:</translation>
    </message>
    <message>
        <source>д&amp;о:</source>
        <translation>&amp;up to:</translation>
    </message>
    <message>
        <source>Таблица делений от</source>
        <translation>Table of divisions from</translation>
    </message>
    <message>
        <source>Таблица делений до</source>
        <translation>Table of divisions to</translation>
    </message>
    <message>
        <source>Подо&amp;брать колеса</source>
        <translation>Fi&amp;nd the gears</translation>
    </message>
    <message>
        <source>Колеса для винтовой канавки</source>
        <translation>Gears for the helical groove</translation>
    </message>
    <message>
        <source>&amp;Шаг винта стола, мм:</source>
        <translation>Ta&amp;ble lead screw pitch, mm:</translation>
    </message>
    <message>
        <source>Шаг или диа&amp;метр, угол:</source>
        <translation>&amp;Lead, or diameter and angle:</translation>
    </message>
</context>
<context>
    <name>shesteran::HobWindow</name>
    <message>
        <source>Зубофрезерный станок</source>
        <translation>Gear hobbing machine</translation>
    </message>
    <message>
        <source>Нарезаемое колесо и фреза</source>
        <translation>Gear to cut and hob</translation>
    </message>
    <message>
        <source>Число зубьев нарезаемого колеса</source>
        <translation>Number of teeth of the gear to cut</translation>
    </message>
    <message>
        <source>Нормальный модуль, мм</source>
        <translation>Normal module, mm</translation>
    </message>
    <message>
        <source>Угол наклона зуба: 15°, 15°30&apos;, 8°6&apos;34&quot;, 15 30 0 или 15,5; пусто для прямозубого колеса</source>
        <translation>Helix angle: 15°, 15°30&apos;, 8°6&apos;34&quot;, 15 30 0 or 15,5; empty for a spur gear</translation>
    </message>
    <message>
        <source>Направление наклона зуба колеса</source>
        <translation>Hand of the gear&apos;s helix</translation>
    </message>
    <message>
        <source>Направление витков фрезы</source>
        <translation>Hand of the hob</translation>
    </message>
    <message>
        <source>правое</source>
        <translation>right-hand</translation>
    </message>
    <message>
        <source>левое</source>
        <translation>left-hand</translation>
    </message>
    <message>
        <source>Число заходов фрезы</source>
        <translation>Hob starts</translation>
    </message>
    <message>
        <source>Ширина венца, мм: для отклонения винтовой линии</source>
        <translation>Face width, mm: for the lead error of the helix</translation>
    </message>
    <message>
        <source>Подача на оборот стола, мм</source>
        <translation>Feed per table revolution, mm</translation>
    </message>
    <message>
        <source>Постоянные станка (по паспорту)</source>
        <translation>Machine constants (from the machine manual)</translation>
    </message>
    <message>
        <source>По строке на диапазон: наибольшее число зубьев (- для всех остальных), постоянная, постоянные колеса e/f</source>
        <translation>One line per range: the largest number of teeth (- for all the others), the constant, the fixed gears e/f</translation>
    </message>
    <message>
        <source>Например: 25/π или 7,95775</source>
        <translation>For example: 25/π or 7,95775</translation>
    </message>
    <message>
        <source>Постоянная гитары подач</source>
        <translation>Constant of the feed change gears</translation>
    </message>
    <message>
        <source>Когда в гитару дифференциала ставится паразитное колесо</source>
        <translation>When the differential change gears take an idler</translation>
    </message>
    <message>
        <source>при одноименном наклоне фрезы и колеса</source>
        <translation>hob and gear of the same hand</translation>
    </message>
    <message>
        <source>при разноименном наклоне фрезы и колеса</source>
        <translation>hob and gear of opposite hands</translation>
    </message>
    <message>
        <source>Модель:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>по строке: до скольких зубьев (- для остальных), постоянная, колеса e/f</source>
        <translation>per line: up to how many teeth (- for the others), the constant, the gears e/f</translation>
    </message>
    <message>
        <source>Тип гитары</source>
        <translation>Train type</translation>
    </message>
    <message>
        <source>однопарная</source>
        <translation>single-pair</translation>
    </message>
    <message>
        <source>двухпарная</source>
        <translation>compound (two pairs)</translation>
    </message>
    <message>
        <source>Сумма зубьев A+B однопарной гитары; пусто: как в главном окне</source>
        <translation>Tooth sum A+B of a single-pair train; empty: as in the main window</translation>
    </message>
    <message>
        <source>A+B как в главном окне</source>
        <translation>A+B as in the main window</translation>
    </message>
    <message>
        <source>Гитара деления</source>
        <translation>Index change gears</translation>
    </message>
    <message>
        <source>Гитара дифференциала</source>
        <translation>Differential change gears</translation>
    </message>
    <message>
        <source>Гитара подач</source>
        <translation>Feed change gears</translation>
    </message>
    <message>
        <source>Постоянные гитары деления не распознаны: по строке на диапазон, например &quot;161 24 e/f = 54/54&quot;, последняя строка &quot;- 48 ...&quot; для всех остальных.</source>
        <translation>The constants of the index change gears are not recognised: one line per range, for example &quot;161 24 e/f = 54/54&quot;, the last line &quot;- 48 ...&quot; for all the others.</translation>
    </message>
    <message>
        <source>Нарезаемый угол: %1, ошибка %2&quot;</source>
        <translation>Helix angle cut: %1, error %2&quot;</translation>
    </message>
    <message>
        <source>Отклонение винтовой линии на ширине венца: %1 мм</source>
        <translation>Lead error of the helix over the face width: %1 mm</translation>
    </message>
    <message>
        <source>Передаточное отношение: %1</source>
        <translation>Ratio: %1</translation>
    </message>
    <message>
        <source>%1
Получено: %2 (отклонение %3 ppm)</source>
        <translation>%1
Obtained: %2 (deviation %3 ppm)</translation>
    </message>
    <message>
        <source>Направление наклона зуба</source>
        <translation>Hand of the helix</translation>
    </message>
    <message>
        <source>&amp;Число зубьев:</source>
        <translation>&amp;Number of teeth:</translation>
    </message>
    <message>
        <source>&amp;Нормальный модуль, мм:</source>
        <translation>N&amp;ormal module, mm:</translation>
    </message>
    <message>
        <source>&amp;Угол наклона зуба:</source>
        <translation>&amp;Helix angle:</translation>
    </message>
    <message>
        <source>&amp;Заходов фрезы:</source>
        <translation>Ho&amp;b starts:</translation>
    </message>
    <message>
        <source>&amp;Ширина венца, мм:</source>
        <translation>&amp;Face width, mm:</translation>
    </message>
    <message>
        <source>П&amp;одача, мм/об:</source>
        <translation>F&amp;eed, mm/rev:</translation>
    </message>
    <message>
        <source>Гитара &amp;деления:</source>
        <translation>&amp;Index change gears:</translation>
    </message>
    <message>
        <source>Гитара ди&amp;фференциала:</source>
        <translation>&amp;Differential change gears:</translation>
    </message>
    <message>
        <source>Гитара под&amp;ач:</source>
        <translation>Feed &amp;change gears:</translation>
    </message>
    <message>
        <source>Паразитное &amp;колесо:</source>
        <translation>Id&amp;ler:</translation>
    </message>
    <message>
        <source>%1: тип</source>
        <translation>%1: type</translation>
    </message>
    <message>
        <source>%1: сумма A+B</source>
        <translation>%1: sum A+B</translation>
    </message>
    <message>
        <source>%1: передаточное отношение</source>
        <translation>%1: ratio</translation>
    </message>
    <message>
        <source>%1: колеса</source>
        <translation>%1: gears</translation>
    </message>
    <message>
        <source>Нарезаемый угол</source>
        <translation>Helix angle cut</translation>
    </message>
    <message>
        <source>&amp;Рассчитать</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>&amp;Печать карты наладки...</source>
        <translation>&amp;Print the set-up sheet...</translation>
    </message>
    <message>
        <source>Закры&amp;ть</source>
        <translation>Clo&amp;se</translation>
    </message>
</context>
<context>
    <name>shesteran::TAboutBox</name>
    <message>
        <source>Написать письмо автору</source>
        <translation>Write to the author</translation>
    </message>
    <message>
        <source>Страница программы в интернете</source>
        <translation>The program&apos;s page on the internet</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Программа Шестерана</source>
        <translation>The Shesteran program</translation>
    </message>
    <message>
        <source>Версия номер 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Автор распространяет программу бесплатно.</source>
        <translation>The author distributes the program free of charge.</translation>
    </message>
    <message>
        <source>Программа рассчитывает гитары металлорежущих станков любого типа, как однопарные, так и двухпарные, и может хранить сведения об имеющихся станках и их наборах шестерен.</source>
        <translation>The program calculates the change-gear trains of machine tools of any type, single-pair as well as compound ones, and can keep what is known of the machines at hand and their gear sets.</translation>
    </message>
</context>
<context>
    <name>shesteran::TForm1</name>
    <message>
        <source>Язык окон сменен. Окна, которые сейчас открыты, сменят все надписи при следующем запуске программы.</source>
        <translation>The language of the windows has been changed. The windows open now change all their texts at the next start of the program.</translation>
    </message>
    <message>
        <source>Исходные Данные</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Модель станка:</source>
        <translation>Machine model:</translation>
    </message>
    <message>
        <source>Тип гитары:</source>
        <translation>Train type:</translation>
    </message>
    <message>
        <source>Модель станка</source>
        <translation>Machine model</translation>
    </message>
    <message>
        <source>Тип гитары</source>
        <translation>Train type</translation>
    </message>
    <message>
        <source>Список Имеющихся Шестерен</source>
        <translation>Available Gears</translation>
    </message>
    <message>
        <source>Список шестерен</source>
        <translation>List of gears</translation>
    </message>
    <message>
        <source>Редактирование</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Новая шестерня</source>
        <translation>New gear</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Добавить шестерню</source>
        <translation>Add the gear</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить выделенную шестерню</source>
        <translation>Delete the selected gear</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Очистить список шестерен</source>
        <translation>Clear the list of gears</translation>
    </message>
    <message>
        <source>Выбор метода расчета</source>
        <translation>Calculation method</translation>
    </message>
    <message>
        <source>для однопарных гитар</source>
        <translation>for single-pair trains</translation>
    </message>
    <message>
        <source>для двухпарных гитар </source>
        <translation>for compound trains (two pairs)</translation>
    </message>
    <message>
        <source>Условие зацепления (сумма зубьев колес, только для однопарных):</source>
        <translation>Meshing condition (tooth sum of the gears, single-pair trains only):</translation>
    </message>
    <message>
        <source>Условие зацепления</source>
        <translation>Meshing condition</translation>
    </message>
    <message>
        <source>Передаточное отношение (десятичная или обыкновенная дробь):</source>
        <translation>Ratio (a decimal or a common fraction):</translation>
    </message>
    <message>
        <source>Передаточное отношение гитары</source>
        <translation>Ratio of the train</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Начать расчет</source>
        <translation>Start the calculation</translation>
    </message>
    <message>
        <source>Очистить результаты расчета</source>
        <translation>Clear the results</translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Передаточное отношение:</source>
        <translation>Ratio:</translation>
    </message>
    <message>
        <source>Абсолютная погрешность:</source>
        <translation>Absolute error:</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Расчет</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Варианты...</source>
        <translation>&amp;Alternatives...</translation>
    </message>
    <message>
        <source>&amp;Резьба...</source>
        <translation>&amp;Thread...</translation>
    </message>
    <message>
        <source>&amp;Таблица резьб...</source>
        <translation>Thread &amp;chart...</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Наборы шестерен (*.pmz)|*.pmz</source>
        <translation>Gear sets (*.pmz)|*.pmz</translation>
    </message>
    <message>
        <source>Открытие файла с  набором шестерен</source>
        <translation>Open a gear set file</translation>
    </message>
    <message>
        <source>Сохранение файла с  набором шестерен</source>
        <translation>Save the gear set file</translation>
    </message>
    <message>
        <source>&amp;Зубофрезерный станок...</source>
        <translation>Gear &amp;hobbing machine...</translation>
    </message>
    <message>
        <source>Третья &amp;пара...</source>
        <translation>Third &amp;pair...</translation>
    </message>
    <message>
        <source>&amp;Делительная головка...</source>
        <translation>&amp;Dividing head...</translation>
    </message>
    <message>
        <source>Проверка &amp;гитары...</source>
        <translation>Chec&amp;k a train...</translation>
    </message>
    <message>
        <source>Экспорт станка...</source>
        <translation>Export machine...</translation>
    </message>
    <message>
        <source>Импорт станка...</source>
        <translation>Import machine...</translation>
    </message>
</context>
<context>
    <name>shesteran::TForm2</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Условия для расчета</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Для двухпарных гитар</source>
        <translation>For compound trains (two pairs)</translation>
    </message>
    <message>
        <source>Звуковое сопровождение</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>без звуков (музыки)</source>
        <translation>no sounds (music)</translation>
    </message>
    <message>
        <source>со стандартным звуком</source>
        <translation>with the standard sound</translation>
    </message>
    <message>
        <source>Вид расчета</source>
        <translation>Search mode</translation>
    </message>
    <message>
        <source>ищется лучший результат</source>
        <translation>best match</translation>
    </message>
    <message>
        <source>первый удовлетворяющий точности</source>
        <translation>first within accuracy</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сумма A+B не меньше</source>
        <translation>Sum A+B at least</translation>
    </message>
    <message>
        <source>Сумма A+B не больше</source>
        <translation>Sum A+B at most</translation>
    </message>
    <message>
        <source>Сумма C+D не меньше</source>
        <translation>Sum C+D at least</translation>
    </message>
    <message>
        <source>Сумма C+D не больше</source>
        <translation>Sum C+D at most</translation>
    </message>
    <message>
        <source>Отношение A/B не меньше</source>
        <translation>Ratio A/B at least</translation>
    </message>
    <message>
        <source>Отношение A/B не больше</source>
        <translation>Ratio A/B at most</translation>
    </message>
    <message>
        <source>Отношение C/D не меньше</source>
        <translation>Ratio C/D at least</translation>
    </message>
    <message>
        <source>Отношение C/D не больше</source>
        <translation>Ratio C/D at most</translation>
    </message>
    <message>
        <source>Запас: A+B&gt;=C+</source>
        <translation>Margin: A+B&gt;=C+</translation>
    </message>
    <message>
        <source>Запас: C+D&gt;=B+</source>
        <translation>Margin: C+D&gt;=B+</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Accuracy</translation>
    </message>
</context>
<context>
    <name>shesteran::TForm3</name>
    <message>
        <source>Выполняется расчет. Ждите...</source>
        <translation>Calculating. Please wait...</translation>
    </message>
    <message>
        <source>Процент выполнения:</source>
        <translation>Percent done:</translation>
    </message>
    <message>
        <source>Прошедшее время:</source>
        <translation>Elapsed time:</translation>
    </message>
</context>
<context>
    <name>shesteran::ThirdPairDialog</name>
    <message>
        <source>Третья пара</source>
        <translation>Third pair</translation>
    </message>
    <message>
        <source>как у второй пары</source>
        <translation>as for the second pair</translation>
    </message>
    <message>
        <source>равно K1</source>
        <translation>equal to K1</translation>
    </message>
    <message>
        <source>равно K2</source>
        <translation>equal to K2</translation>
    </message>
    <message>
        <source>C+D не меньше E+K3: колесо E не задевает первый промежуточный вал</source>
        <translation>C+D at least E+K3: gear E clears the first stud</translation>
    </message>
    <message>
        <source>E+F не меньше D+K4: колесо D не задевает выходной вал</source>
        <translation>E+F at least D+K4: gear D clears the output shaft</translation>
    </message>
    <message>
        <source>&amp;Сумма E+F, не менее:</source>
        <translation>&amp;Sum E+F, at least:</translation>
    </message>
    <message>
        <source>Сумма E+F, не бол&amp;ее:</source>
        <translation>S&amp;um E+F, at most:</translation>
    </message>
    <message>
        <source>&amp;Отношение E/F, не менее:</source>
        <translation>&amp;Ratio E/F, at least:</translation>
    </message>
    <message>
        <source>Отношение E/F, не &amp;более:</source>
        <translation>R&amp;atio E/F, at most:</translation>
    </message>
    <message>
        <source>&amp;Зазор K3:</source>
        <translation>Clearance K&amp;3:</translation>
    </message>
    <message>
        <source>Зазор K&amp;4:</source>
        <translation>Clearance K&amp;4:</translation>
    </message>
    <message>
        <source>От&amp;мена</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>shesteran::ThreadDialog</name>
    <message>
        <source>Единица шага ходового винта</source>
        <translation>Unit of the lead screw pitch</translation>
    </message>
    <message>
        <source>Ходовой в&amp;инт:</source>
        <translation>Lead sc&amp;rew:</translation>
    </message>
    <message>
        <source>З&amp;начение:</source>
        <translation>&amp;Value:</translation>
    </message>
    <message>
        <source>Число &amp;заходов:</source>
        <translation>Number of &amp;starts:</translation>
    </message>
    <message>
        <source>&amp;Постоянная станка:</source>
        <translation>Machine &amp;constant:</translation>
    </message>
    <message>
        <source>Передаточное отношение:</source>
        <translation>Ratio:</translation>
    </message>
    <message>
        <source>Десятичная дробь:</source>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Карта наладки печатается из главного окна программы</source>
        <translation>The set-up card is printed from the program&apos;s main window</translation>
    </message>
    <message>
        <source>Напечатать карту наладки гитары, найденной для задания по колесам и настройкам главного окна</source>
        <translation>Print the set-up card of the train found for the job with the main window&apos;s gears and settings</translation>
    </message>
    <message>
        <source>Гитара для задания не найдена: %1</source>
        <translation>No train was found for the job: %1</translation>
    </message>
    <message>
        <source>Положения коробки передач станка: ИМЯ=ОТНОШЕНИЕ через точку с запятой (A=1/2;B=1;C=2); пусто, если коробки нет</source>
        <translation>The machine&apos;s gearbox positions: NAME=RATIO separated by semicolons (A=1/2;B=1;C=2); empty without a gearbox</translation>
    </message>
    <message>
        <source>Ко&amp;робка передач:</source>
        <translation>Gear&amp;box:</translation>
    </message>
    <message>
        <source>Карта на&amp;ладки...</source>
        <translation>Set-up car&amp;d...</translation>
    </message>
    <message>
        <source>&amp;метрическая резьба, шаг (мм)</source>
        <translation>&amp;metric thread, pitch (mm)</translation>
    </message>
    <message>
        <source>&amp;дюймовая резьба, ниток на дюйм</source>
        <translation>&amp;inch thread, threads per inch</translation>
    </message>
    <message>
        <source>мод&amp;ульный червяк, модуль (мм)</source>
        <translation>module &amp;worm, module (mm)</translation>
    </message>
    <message>
        <source>пит&amp;чевый червяк, DP</source>
        <translation>diametral &amp;pitch worm, DP</translation>
    </message>
    <message>
        <source>Передаточное отношение по резьбе</source>
        <translation>Ratio for a thread</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Шаг, число ниток на дюйм, модуль или DP</source>
        <translation>Pitch, threads per inch, module or DP</translation>
    </message>
    <message>
        <source>Число заходов резьбы или червяка</source>
        <translation>Number of starts of the thread or worm</translation>
    </message>
    <message>
        <source>Шаг ходового винта станка</source>
        <translation>Pitch of the machine&apos;s lead screw</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>ниток на дюйм</source>
        <translation>threads per inch</translation>
    </message>
    <message>
        <source>Передаточное отношение постоянной передачи от шпинделя к гитаре (1, если гитара получает оборот шпинделя напрямую)</source>
        <translation>Ratio of the fixed drive from the spindle to the change gears (1 if the change gears take the spindle&apos;s turn directly)</translation>
    </message>
    <message>
        <source>&amp;Вычислить</source>
        <translation>C&amp;alculate</translation>
    </message>
    <message>
        <source>&amp;Отмена</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <source>Зубья колес гитары, стоящей на станке, через запятую: A,B; A,I,B с паразитным колесом; A,B,C,D или A,B,C,D,E,F. Гитара проверяется по заданию и настройкам главного окна</source>
        <translation>The tooth counts of the change-gear train on the machine separated by commas: A,B; A,I,B through an idler; A,B,C,D or A,B,C,D,E,F. The train is checked against the job and the main window&apos;s settings</translation>
    </message>
    <message>
        <source>&amp;Гитара на станке:</source>
        <translation>&amp;Train on the machine:</translation>
    </message>
    <message>
        <source>Проверка гитары на станке</source>
        <translation>Check of the train on the machine</translation>
    </message>
</context>
<context>
    <name>shesteran::TrainCheckDialog</name>
    <message>
        <source>Проверка гитары</source>
        <translation>Check a train</translation>
    </message>
    <message>
        <source>Зубья колес через запятую: A,B или A,B,C,D</source>
        <translation>Teeth of the gears, separated by commas: A,B or A,B,C,D</translation>
    </message>
    <message>
        <source>Необязательно: 1,25mm, 11tpi, m2, dp10, 0,1mm/rev</source>
        <translation>Optional: 1,25mm, 11tpi, m2, dp10, 0,1mm/rev</translation>
    </message>
    <message>
        <source>&amp;Проверить</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Карта на&amp;ладки...</source>
        <translation>Set-up car&amp;d...</translation>
    </message>
    <message>
        <source>За&amp;крыть</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&amp;Гитара на станке:</source>
        <translation>&amp;Train on the machine:</translation>
    </message>
    <message>
        <source>&amp;Задание:</source>
        <translation>&amp;Job:</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <translation>Result of the check</translation>
    </message>
</context>
<context>
    <name>shesteran::TrainPanel</name>
    <message>
        <source>&amp;Модуль, мм:</source>
        <translation>&amp;Module, mm:</translation>
    </message>
    <message>
        <source>Модуль, мм</source>
        <translation>Module, mm</translation>
    </message>
    <message>
        <source>Рисунок гитары</source>
        <translation>Picture of the train</translation>
    </message>
    <message>
        <source>&amp;Копировать рисунок</source>
        <translation>&amp;Copy the picture</translation>
    </message>
    <message>
        <source>&amp;Сохранить рисунок...</source>
        <translation>&amp;Save the picture...</translation>
    </message>
    <message>
        <source>гитара</source>
        <translation>train</translation>
    </message>
    <message>
        <source>Сохранение рисунка гитары</source>
        <translation>Save the picture of the train</translation>
    </message>
    <message>
        <source>Модуль зубчатых колес: делительный диаметр = модуль × число зубьев</source>
        <translation>Module of the gears: pitch diameter = module × number of teeth</translation>
    </message>
    <message>
        <source> через паразитное %1</source>
        <translation> through the idler %1</translation>
    </message>
</context>
<context>
    <name>shesteran::TrainPicture</name>
    <message>
        <source>Выберите вариант в таблице</source>
        <translation>Choose a train in the table</translation>
    </message>
</context>
<context>
    <name>shesteran::UserSettings</name>
    <message>
        <source>настройки действуют только до закрытия программы</source>
        <translation>the settings hold only until the program is closed</translation>
    </message>
    <message>
        <source>Нет домашней папки (HOME): </source>
        <translation>No home folder (HOME): </translation>
    </message>
    <message>
        <source>Файл настроек %1 не записан: </source>
        <translation>The settings file %1 is not written: </translation>
    </message>
    <message>
        <source>Файл настроек %1 не прочитан (%2): </source>
        <translation>The settings file %1 is not read (%2): </translation>
    </message>
    <message>
        <source>Файл настроек %1 прочитан не целиком</source>
        <translation>The settings file %1 did not read whole</translation>
    </message>
    <message>
        <source>, а его копия не сохранена (%1): файл оставлен как есть, </source>
        <translation>, and its copy is not saved (%1): the file is left as it is, </translation>
    </message>
    <message>
        <source>: он сохранен как %1, но не записан заново (%2): </source>
        <translation>: it is kept as %1, but not written anew (%2): </translation>
    </message>
    <message>
        <source>: он сохранен как %1, действует то, что удалось прочитать</source>
        <translation>: it is kept as %1; what could be read holds</translation>
    </message>
</context>
</TS>
