<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AccessibleShape</name>
    <message>
        <source>system colour %1</source>
        <extracomment>What a screen reader says of the swatch when it shows one of the desktop&apos;s system colours, by number (15 is the window&apos;s own face)</extracomment>
        <translation>системный цвет %1</translation>
    </message>
    <message>
        <source>%1, red %2, green %3, blue %4</source>
        <extracomment>the swatch: its colour as the hex field shows it, then the bytes it paints with</extracomment>
        <translation>%1, красный %2, зелёный %3, синий %4</translation>
    </message>
    <message>
        <source>%1; %2 opens the colour dialog</source>
        <extracomment>the swatch&apos;s description goes on after its colour (%1) with the key (%2) that opens the colour dialog from anywhere in the window</extracomment>
        <translation>%1; %2 открывает диалог выбора цвета</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <extracomment>Error box text for a failure that carries no message of its own</extracomment>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Colour swatch</source>
        <extracomment>Screen reader name of the colour square; pressing it opens the colour dialog</extracomment>
        <translation>Образец цвета</translation>
    </message>
    <message>
        <source>Hex to swatch</source>
        <extracomment>Screen reader name of the button &quot;To Brush vv&quot;: paints the hex value into the colour swatch</extracomment>
        <translation>Из шестнадцатеричного в образец</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Screen reader name of the field holding the colour as hexadecimal digits, blue-green-red order</extracomment>
        <translation>Шестнадцатеричное</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Screen reader name of the field holding the red byte, 0-255</extracomment>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Screen reader name of the field holding the green byte, 0-255</extracomment>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Screen reader name of the field holding the blue byte, 0-255</extracomment>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Hex to RGB</source>
        <extracomment>Screen reader name of the button &quot;To RGB &gt;&gt;&quot;: splits the hex value into red, green and blue</extracomment>
        <translation>Из шестнадцатеричного в RGB</translation>
    </message>
    <message>
        <source>RGB to hex</source>
        <extracomment>Screen reader name of the button &quot;&lt;&lt; To Hex&quot; in the RGB row</extracomment>
        <translation>Из RGB в шестнадцатеричное</translation>
    </message>
    <message>
        <source>Hex to integer</source>
        <extracomment>Screen reader name of the button &quot;To Int &gt;&gt;&quot;: the hex value as a decimal integer</extracomment>
        <translation>Из шестнадцатеричного в целое</translation>
    </message>
    <message>
        <source>Integer</source>
        <extracomment>Screen reader name of the field holding the colour as a decimal integer</extracomment>
        <translation>Целое</translation>
    </message>
    <message>
        <source>Integer to hex</source>
        <extracomment>Screen reader name of the button &quot;&lt;&lt; To Hex&quot; in the integer row</extracomment>
        <translation>Из целого в шестнадцатеричное</translation>
    </message>
    <message>
        <source>Swatch to hex</source>
        <extracomment>Screen reader name of the button &quot;To Hex ^^&quot;: the swatch colour into the hex field</extracomment>
        <translation>Из образца в шестнадцатеричное</translation>
    </message>
    <message>
        <source>Rotate pairs right</source>
        <extracomment>Screen reader name of the button &quot;&gt;&quot;: moves the last digit pair of the hex text to the front</extracomment>
        <translation>Сдвинуть пары вправо</translation>
    </message>
    <message>
        <source>Rotate pairs left</source>
        <extracomment>Screen reader name of the button &quot;&lt;&quot;: moves the first digit pair of the hex text to the end</extracomment>
        <translation>Сдвинуть пары влево</translation>
    </message>
    <message>
        <source>Swap red and blue</source>
        <extracomment>Screen reader name of the button &quot;web&quot;: swaps the first and last digit pairs of the hex text</extracomment>
        <translation>Поменять красный и синий местами</translation>
    </message>
    <message>
        <source>Swaps the red and blue pairs of the hex text; every conversion keeps the native order.</source>
        <extracomment>What a screen reader says of the button &quot;web&quot;. Its visible hint stays Russian in every language; in Russian this is that hint, word for word.</extracomment>
        <translation>Меняет красный и синий местами в хексе (Все конвертации по прежнему в обычном формате)</translation>
    </message>
    <message>
        <source>First of the three RGB fields</source>
        <extracomment>What a screen reader says of the red field after its name: which of the RGB row it is</extracomment>
        <translation>Первое из трёх полей RGB</translation>
    </message>
    <message>
        <source>Second of the three RGB fields</source>
        <extracomment>What a screen reader says of the green field after its name: which of the RGB row it is</extracomment>
        <translation>Второе из трёх полей RGB</translation>
    </message>
    <message>
        <source>Third of the three RGB fields</source>
        <extracomment>What a screen reader says of the blue field after its name: which of the RGB row it is</extracomment>
        <translation>Третье из трёх полей RGB</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>what a screen reader calls the place the results of the commands are told in</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <extracomment>said after a command: the new swatch colour, in the hex field&apos;s notation</extracomment>
        <translation>Образец %1</translation>
    </message>
    <message>
        <source>Hex %1</source>
        <extracomment>said after a command: the new hex text</extracomment>
        <translation>Шестнадцатеричное %1</translation>
    </message>
    <message>
        <source>Integer %1</source>
        <extracomment>said after a command: the new integer text</extracomment>
        <translation>Целое %1</translation>
    </message>
    <message>
        <source>Red %1, green %2, blue %3</source>
        <extracomment>said after a command: the new red, green and blue texts</extracomment>
        <translation>Красный %1, зелёный %2, синий %3</translation>
    </message>
    <message>
        <source>No change</source>
        <extracomment>said after a command that changed nothing: a rejected text, or a result equal to the old one</extracomment>
        <translation>Без изменений</translation>
    </message>
</context>
<context>
    <name>colordialog::ColourDialogWindow</name>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Основные цвета</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Пользовательские цвета</translation>
    </message>
    <message>
        <source>&amp;Basic colours</source>
        <extracomment>The &amp; marks the Alt key letter: each letter once in the whole dialog, OK and Cancel included</extracomment>
        <translation>Основные &amp;цвета</translation>
    </message>
    <message>
        <source>Custo&amp;m colours</source>
        <translation>&amp;Пользовательские цвета</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>&amp;Добавить к пользовательским цветам</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Value</source>
        <extracomment>Value as in hue, saturation, value: the colour&apos;s brightness</extracomment>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Colour</source>
        <translation>&amp;Выбрать цвет с экрана</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Тон:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <extracomment>Short for saturation, as in Qt&apos;s colour dialog</extracomment>
        <translation>&amp;Нас:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <extracomment>Short for value, the colour&apos;s brightness, as in Qt&apos;s colour dialog</extracomment>
        <translation>&amp;Ярк:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Красный:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелёный:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>С&amp;иний:</translation>
    </message>
    <message>
        <source>H&amp;TML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press Esc to cancel</source>
        <extracomment>Shown while a screen pick follows the pointer: its screen position in pixels</extracomment>
        <translation>Указатель: %1, %2
Нажмите Esc для отмены</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <extracomment>what a screen reader says for the caption &quot;Sat:&quot;</extracomment>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Value:</source>
        <extracomment>what a screen reader says for the caption &quot;Val:&quot;</extracomment>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Chosen colour</source>
        <extracomment>what a screen reader calls the place a newly chosen colour is told in</extracomment>
        <translation>Выбранный цвет</translation>
    </message>
</context>
<context>
    <name>colordialog::ColourGrid</name>
    <message>
        <source>Empty</source>
        <extracomment>A custom colour slot that holds no colour yet</extracomment>
        <translation>Пусто</translation>
    </message>
</context>
<context>
    <name>colordialog::ColourPreview</name>
    <message>
        <source>New colour</source>
        <translation>Новый цвет</translation>
    </message>
    <message>
        <source>%1, was %2</source>
        <extracomment>What a screen reader says of the new colour: its HTML value, then the one the dialog opened on, e.g. &quot;#80FFFF, was #000000&quot;</extracomment>
        <translation>%1, был %2</translation>
    </message>
</context>
<context>
    <name>colordialog::GrabScreenColourPicker</name>
    <message>
        <source>Click anywhere on the screen to take its colour; Escape to abort</source>
        <translation>Щёлкните в любом месте экрана, чтобы взять его цвет; Esc — отмена</translation>
    </message>
</context>
<context>
    <name>colordialog::HueSaturationField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Тон и насыщенность</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The field&apos;s description: its hue and its saturation, after its name &quot;Hue and saturation&quot;</extracomment>
        <translation>%1 и %2</translation>
    </message>
</context>
<context>
    <name>colordialog::NoScreenColourPicker</name>
    <message>
        <source>This desktop does not let programs read the screen</source>
        <translation>Этот рабочий стол не даёт программам читать изображение экрана</translation>
    </message>
</context>
<context>
    <name>colordialog::PortalScreenColourPicker</name>
    <message>
        <source>Asking the desktop for its colour picker…</source>
        <translation>Запрос выбора цвета у рабочего стола…</translation>
    </message>
    <message>
        <source>There is no desktop session bus to ask for a colour picker</source>
        <translation>Нет шины сеанса рабочего стола, через которую можно запросить выбор цвета</translation>
    </message>
    <message>
        <source>The desktop session bus cannot be reached: %1</source>
        <translation>Нет связи с шиной сеанса рабочего стола: %1</translation>
    </message>
    <message>
        <source>Pick a colour anywhere on the screen with the desktop&apos;s own picker</source>
        <translation>Выбрать цвет в любом месте экрана средством рабочего стола</translation>
    </message>
    <message>
        <source>No desktop portal is running to pick a colour on the screen</source>
        <translation>Не запущен портал рабочего стола, через который выбирается цвет с экрана</translation>
    </message>
    <message>
        <source>The desktop portal offers no screen colour picker</source>
        <translation>Портал рабочего стола не умеет выбирать цвет с экрана</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick a colour on the screen</source>
        <translation>Портал рабочего стола слишком старый для выбора цвета с экрана</translation>
    </message>
</context>
<context>
    <name>colordialog::ValueStrip</name>
    <message>
        <source>Value strip</source>
        <translation>Шкала яркости</translation>
    </message>
</context>
<context>
    <name>huevane</name>
    <message>
        <source>Converts a colour value between hex, integer and RGB bytes.</source>
        <translation>Переводит значение цвета между шестнадцатеричной записью, целым числом и байтами RGB.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>On the command line, a word that is no option; the program takes none</extracomment>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
</context>
</TS>
