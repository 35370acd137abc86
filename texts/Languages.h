/*
 * Holds the setup program's wording in five languages as one constant table built into the
 * executable, so no text has to be loaded or freed. A code kept in a block selects the language,
 * which is then known by the block's place; that place and a text's id are two indexes leading to
 * a string literal, so block 1, text 1 is "Выход". The number of languages is derived from the
 * table, while the two named places depend on its order. To add a language, append a block with
 * its own codes and all its texts; Languages.cpp refuses to compile one that is incomplete or
 * claims another's code.
 */
#pragma once
#include <array>
#include <tuple>

#include "core/TextId.h"
#include "texts/OutcomeTexts.h"

// One language: everything the program says in it, and how the game and the log name it.
struct LanguageBlock {
    // The blocks below are filled by position, without field names, so the order of these fields
    // is also the order of the values in each block, and a field added here needs its value at the
    // same spot in all five. The log's name is kept in English and in plain ASCII even where the
    // texts are not: the Russian block says "Russian". For the first two blocks the exact spelling
    // matters too, because Languages.cpp compares it to make sure of their places; renaming either
    // one stops the build.
    const char* logName;     // how the log names the language
    // A number, not a character: Russian is the byte 1, not the character '1', whose value is 49.
    // It is independent of the block's place, although the two agree in all five blocks;
    // reordering the table would change a language's LanguageIndex but must leave this byte alone,
    // since it has to match what the game stores. The values 0 to 4 are taken, so a further
    // language needs another one. Being set inside braces, a constant outside the range of an
    // unsigned char is rejected by the compiler instead of being cut down to a byte that may
    // belong to another language.
    unsigned char langByte;  // the first byte of the game key's "Lang" value that chooses it
    // A set of single characters, not one number: "721" means that a '7', a '2' or a '1' chooses
    // English, and their order has no meaning. Between them the five blocks claim '1' to '8', each
    // once, which leaves '0' and '9' among the digits for a new language. These codes are
    // unrelated to langByte: the character '1' at the start of the language file stands for
    // English, while the byte 1 in the "Lang" value stands for Russian. The pointer must not be
    // null, because the check for shared digits reads it as a string.
    const char* langFileDigits;  // the first bytes of the game's language file that choose it
    // The place in the list is the only link between a text and its id, so a new TextId needs a
    // text at the same place in every block. Each block gives 18. Leave out "Exit" and "OK" moves
    // to place 1, every later text moves down too, and texts[17] becomes null, which the check in
    // Languages.cpp reports. A forgotten comma does the same, since neighbouring literals join
    // into one; the long text at place 5 uses that joining on purpose. One text too many does not
    // compile. Two texts exchanged still compile, so compare the order with TextId by eye.
    std::array<const char*, kTextCount> texts;            // the interface, in TextId order
    // Each block gives 28: 20 messages and parts of messages, then the eight error reasons. The
    // places are numbered so that a translation can put them where its grammar wants them; with %1
    // as 3 and %7 as 40 the first text begins "Files not written: 3 of 40." A translation must
    // keep the same numbers as the other languages, because the compile-time checks look for null
    // pointers and do not read the places. Where %3 occurs it ends the text with no full stop
    // after it, as the reasons bring their own. The text with the dash begins with a space that
    // belongs to it.
    std::array<const char*, kOutcomeTextCount> outcomes;  // in OutcomeTextId order
    // The meaning of a place depends on the text it stands in: %1 is the argument here, but a
    // count of files in the outcomes, so the two kinds of text cannot be filled with the same
    // values. The text holds no line end of its own. This field and usage have the same type, so
    // exchanging their values in a block would compile; keep the short line first.
    const char* notUnderstood;  // the usage box's first line; %1 the argument
    // One string made of many literals that the compiler joins, so no comma may stand between its
    // lines: a comma would start another value after the last field, which does not compile. The
    // last line carries no CR LF. The limit on a line counts characters, not bytes: the Ukrainian
    // line under {silent} that ends in "підсумок" has exactly 44 characters but takes 80 bytes, as
    // each of its 36 letters is two bytes in UTF-8. Lines that explain a switch are indented by
    // three spaces, which count towards the limit. The exit codes are typed here by hand, in every
    // language, so a changed code has to be changed in all five usages.
    const char* usage;          // the switches and the exit codes, lines ended by CR LF
};

// Every language, one block each; a language's LanguageIndex is its place here, and English,
// the language of any choice no block makes, comes first. Every text is UTF-8 as typed, any
// language's letters; spaces at the end of a text belong to it. No line of a usage is longer
// than 44 characters, and each switch begins its line. No count and no switch's name is typed
// into a text: they are places, %7 the files a run writes, %8 the pictures, and the switches'
// places of core/Switches.h ({s}, {log=}, {accepted}, ...).
// Code reads them through LanguageBlocks(), so that the executable holds one copy of the texts.
inline constexpr std::array kLanguageBlocks{
    LanguageBlock{  // English
        "English",  // the log's name
        0,  // the game key's "Lang" byte
        "721",  // the language file's first bytes
        {{  // the interface
            "The additional pictures Tamo King Setup",
            "Exit",
            "OK",
            "Cancel",
            "Select language",
            "This program will install the additional pictures of the game Tamo King (and others) "
            "onto your system.",
            "Do you really want to stop Setup?",
            "Dectination Folder:",
            "Reguired: ",
            "Available: ",
            "The additional pictures of the game Tamo setup has completed successfully",
            "Error Setup!",
            "For Tamo King,\r\nTamo Figures,\r\nTamo Puzzles,\r\nand others",
            "Setup Stops!",
            "There are no the game Tamo King onto your system!",
            "%8 pictures.",
            "About",
            "not measured",
        }},
        {{  // the outcomes
            "Files not written: %1 of %7. The first, %2, could not be written: %3",
            "Setup failed: none of the %7 files could be written. %2 could not be written: %3",
            "Setup could not write the file\r\n%5\r\n\r\n%3",
            "Setup stopped: %2 could not be written. %3",
            " — not enough space",
            "Setup could not close the file\r\n%5\r\n\r\n%3",
            "Setup stopped: %2 could not be closed. %3",
            "Free some space on drive %4, then run the setup again.",
            "Make sure you may write to the folder %6, then run the setup again.",
            "Reconnect drive %4, then run the setup again.",
            "Close the program that uses it, then run the setup again.",
            "The file or the folder %6 is read-only or protected: make sure you may change them, then run the setup again.",
            "A folder has the file's name: move or rename the folder %5, then run the setup again.",
            "The pictures folder's path is longer than the system can use, so nothing was written.",
            "Make sure the pictures folder exists and can be written to, then run the setup again.",
            "Remove the additional pictures of the game Tamo from this computer?",
            "The additional pictures were removed.",
            "Kept: %1 of the %7 files, as they are not those this setup wrote or another program uses them. The first: %2",
            "Remove",
            "Another run of the setup is writing into the folder %5 and did not finish in time: let it end, then run the setup again.",
            // the reasons of the errors a run can meet
            "Another program is using the file.",
            "Access is denied.",
            "The disk is full.",
            "The path was not found.",
            "The file already exists.",
            "The drive is not ready.",
            "The name belongs to a folder.",
            "The file's path is too long.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Not understood: %1",
        "Usage: TamoPicturesSetup [switches]\r\n"
        "\r\n"
        "Without switches the setup dialog opens.\r\n"
        "\r\n"
        "{s} or {verysilent}\r\n"
        "   No window at all; nothing is asked.\r\n"
        "{silent}\r\n"
        "   The dialog installs at once, shows the\r\n"
        "   outcome and closes.\r\n"
        "{log=}path\r\n"
        "   A UTF-8 log of the install at path (an\r\n"
        "   existing file only if it is such a log).\r\n"
        "{log}\r\n"
        "   The same log as TamoPicturesSetup.log\r\n"
        "   in TEMP.\r\n"
        "{suppressmsgboxes}\r\n"
        "   No message box: a bad command line\r\n"
        "   is only printed.\r\n"
        "{uninstall}\r\n"
        "   Removes the files this version wrote\r\n"
        "   (others stay), its entry and its copy;\r\n"
        "   with {s}, {verysilent} or {silent} it\r\n"
        "   asks nothing.\r\n"
        "{accepted}\r\n"
        "   Accepted, no effect.\r\n"
        "{help}\r\n"
        "   This help.\r\n"
        "\r\n"
        "Exit codes:\r\n"
        "0  all %7 files written\r\n"
        "1  no complete game installation found\r\n"
        "2  some files could not be opened (skipped)\r\n"
        "3  a write error stopped the install\r\n"
        "4  bad command line, or {help}\r\n"
        "5  cancelled in the dialog before installing\r\n"
        "6  the log file could not be created\r\n"
        "7  no window could be made (no display)\r\n"
        "8  another setup kept the folder too long\r\n"
        "After {uninstall}: 0 all removed, 2 some\r\n"
        "   kept; 4, 5, 6 and 8 as above.",
    },
    LanguageBlock{  // Russian
        "Russian",  // the log's name
        1,  // the game key's "Lang" byte
        "46",  // the language file's first bytes
        {{  // the interface
            "Установка дополнительных картинок для игры",
            "Выход",
            "Установить",
            "Отмена",
            "Выбор языка",
            "Эта программа будет инсталлировать дополнительные картинки для игры Тамо Королева (и других) "
            "на ваш компьютер.",
            "Вы действительно хотите выйти?",
            "Директория для установки:",
            "Необходимо: ",
            "Свободно: ",
            "Установка дополнительных картинок для игры Тамо прошла успешно!",
            "Ошибка установки!",
            "Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.",
            "Установка остановлена!",
            "Игра Тамо Королева на вашем компьютере не обнаружена!",
            "Тамо Королева. %8 картинки.",
            "О программе",
            "не измерено",
        }},
        {{  // the outcomes
            "Не записано файлов: %1 из %7. Первый из них, %2, не удалось записать: %3",
            "Установка не удалась: не записан ни один из %7 файлов. Файл %2 не удалось записать: %3",
            "Не удалось записать файл\r\n%5\r\n\r\n%3",
            "Установка остановлена: файл %2 не записан. %3",
            " — недостаточно места",
            "Не удалось закрыть файл\r\n%5\r\n\r\n%3",
            "Установка остановлена: файл %2 не удалось закрыть. %3",
            "Освободите место на диске %4 и запустите установку снова.",
            "Проверьте права на запись в папку %6 и запустите установку снова.",
            "Подключите диск %4 заново и запустите установку снова.",
            "Закройте программу, которая его использует, и запустите установку снова.",
            "Файл или папка %6 только для чтения или защищены: проверьте права на их изменение и запустите установку снова.",
            "На месте файла находится папка с тем же именем: переместите или переименуйте папку %5 и запустите установку снова.",
            "Путь к папке для картинок длиннее, чем допускает система, поэтому ничего не записано.",
            "Проверьте, что папка для картинок существует и доступна для записи, и запустите установку снова.",
            "Удалить дополнительные картинки для игры Тамо с этого компьютера?",
            "Дополнительные картинки удалены.",
            "Оставлено файлов: %1 из %7 — они не те, что записала эта программа установки, или их использует другая программа. Первый: %2",
            "Удалить",
            "Другая установка записывает файлы в папку %5 и не закончила вовремя: дождитесь её окончания и запустите установку снова.",
            // the reasons of the errors a run can meet
            "Файл используется другой программой.",
            "Отказано в доступе.",
            "Диск заполнен.",
            "Путь не найден.",
            "Файл уже существует.",
            "Диск не готов.",
            "Это имя занято папкой.",
            "Путь к файлу слишком длинный.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Не распознано: %1",
        "Запуск: TamoPicturesSetup [ключи]\r\n"
        "\r\n"
        "Без ключей открывается окно установки.\r\n"
        "\r\n"
        "{s} или {verysilent}\r\n"
        "   Без окон; ничего не спрашивается.\r\n"
        "{silent}\r\n"
        "   Окно сразу устанавливает, показывает итог\r\n"
        "   и закрывается.\r\n"
        "{log=}путь\r\n"
        "   Журнал установки в UTF-8 по этому пути\r\n"
        "   (имеющийся файл — только такой журнал).\r\n"
        "{log}\r\n"
        "   Тот же журнал в папке TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "{suppressmsgboxes}\r\n"
        "   Без сообщений: ошибка в командной строке\r\n"
        "   только печатается.\r\n"
        "{uninstall}\r\n"
        "   Удаляет файлы, записанные этой версией\r\n"
        "   (другие остаются), её запись и копию;\r\n"
        "   с {s}, {verysilent} или {silent} ничего\r\n"
        "   не спрашивает.\r\n"
        "{accepted}\r\n"
        "   Принимаются, ничего не меняют.\r\n"
        "{help}\r\n"
        "   Эта справка.\r\n"
        "\r\n"
        "Коды завершения:\r\n"
        "0  записаны все %7 файлов\r\n"
        "1  полная установка игры не найдена\r\n"
        "2  часть файлов не открылась (пропущены)\r\n"
        "3  установку остановила ошибка записи\r\n"
        "4  ошибка в командной строке или {help}\r\n"
        "5  окно закрыто до установки\r\n"
        "6  не удалось создать файл журнала\r\n"
        "7  не удалось создать окно (нет дисплея)\r\n"
        "8  папку долго занимала другая установка\r\n"
        "После {uninstall}: 0 всё удалено, 2 часть\r\n"
        "   оставлена; 4, 5, 6 и 8 как выше.",
    },
    LanguageBlock{  // Esperanto
        "Esperanto",  // the log's name
        2,  // the game key's "Lang" byte
        "3",  // the language file's first bytes
        {{  // the interface
            "Instalo aldonbildoj de Tamo King",
            "Forlaso",
            "Instalado",
            "Rifuzo",
            "Lingvoelekto",
            "La programo instaligos aldonbildoj de Tamo King en via komputero.",
            "Cxu vi certe deziras forlasi la ludon?",
            "La teko por instalo:",
            "Necesas: ",
            "Libera: ",
            "La instalado de aldonbildoj la programo Tamo estas sukcesa!",
            "Eraro dum la instalado!",
            "For Tamo King,\r\nTamo Figures,\r\nTamo Puzzles,\r\nand others",
            "La instalado estas interrompita!",
            "There are no the game Tamo King onto your system!",
            "%8 aldonbildoj.",
            "Pri la programo",
            "ne mezurita",
        }},
        {{  // the outcomes
            "Ne skribitaj dosieroj: %1 el %7. La unuan, %2, ne eblis skribi: %3",
            "La instalado malsukcesis: neniu el la %7 dosieroj estas skribita. Ne eblis skribi %2: %3",
            "Ne eblis skribi la dosieron\r\n%5\r\n\r\n%3",
            "La instalado haltis: ne eblis skribi %2. %3",
            " — ne sufiĉas da spaco",
            "Ne eblis fermi la dosieron\r\n%5\r\n\r\n%3",
            "La instalado haltis: ne eblis fermi %2. %3",
            "Liberigu spacon en la disko %4, kaj poste lanĉu la instaladon denove.",
            "Certigu, ke vi rajtas skribi en la dosierujon %6, kaj poste lanĉu la instaladon denove.",
            "Rekonektu la diskon %4, kaj poste lanĉu la instaladon denove.",
            "Fermu la programon, kiu uzas ĝin, kaj poste lanĉu la instaladon denove.",
            "La dosiero aŭ la dosierujo %6 estas nurlega aŭ protektita: certigu, ke vi rajtas ŝanĝi ilin, kaj poste lanĉu la instaladon denove.",
            "Dosierujo havas la nomon de la dosiero: movu aŭ alinomu la dosierujon %5, kaj poste lanĉu la instaladon denove.",
            "La vojo de la bildoteko estas pli longa ol la sistemo povas uzi, do nenio estas skribita.",
            "Certigu, ke la bildoteko ekzistas kaj estas skribebla, kaj poste lanĉu la instaladon denove.",
            "Ĉu forigi la aldonbildojn de Tamo el ĉi tiu komputero?",
            "La aldonbildoj estas forigitaj.",
            "Restis %1 el la %7 dosieroj, ĉar ili ne estas tiuj, kiujn ĉi tiu instalilo skribis, aŭ alia programo uzas ilin. La unua: %2",
            "Forigi",
            "Alia instalado skribas en la dosierujon %5 kaj ne finiĝis ĝustatempe: atendu ĝian finon, kaj poste lanĉu la instaladon denove.",
            // the reasons of the errors a run can meet
            "Alia programo uzas la dosieron.",
            "Aliro estas rifuzita.",
            "La disko estas plena.",
            "La vojo ne troviĝis.",
            "La dosiero jam ekzistas.",
            "La disko ne estas preta.",
            "Dosierujo havas tiun nomon.",
            "La vojo de la dosiero estas tro longa.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Ne komprenita: %1",
        "Uzo: TamoPicturesSetup [ŝaltiloj]\r\n"
        "\r\n"
        "Sen ŝaltiloj malfermiĝas la fenestro.\r\n"
        "\r\n"
        "{s} aŭ {verysilent}\r\n"
        "   Instalo sen ajna fenestro; nenio estas\r\n"
        "   demandata.\r\n"
        "{silent}\r\n"
        "   La fenestro tuj instalas, montras la\r\n"
        "   rezulton kaj fermiĝas.\r\n"
        "{log=}vojo\r\n"
        "   UTF-8-protokolo de la instalo ĉe vojo\r\n"
        "   (ekzistanta dosiero nur se ĝi estas tia\r\n"
        "   protokolo).\r\n"
        "{log}\r\n"
        "   La sama protokolo en TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "{suppressmsgboxes}\r\n"
        "   Neniu mesaĝujo: malĝusta komandlinio\r\n"
        "   estas nur presata.\r\n"
        "{uninstall}\r\n"
        "   Forigas la dosierojn de ĉi tiu versio\r\n"
        "   (aliaj restas), ĝian eniron kaj kopion;\r\n"
        "   kun {s}, {verysilent} aŭ {silent} ĝi\r\n"
        "   demandas nenion.\r\n"
        "{accepted}\r\n"
        "   Akceptataj, sen efiko.\r\n"
        "{help}\r\n"
        "   Ĉi tiu helpo.\r\n"
        "\r\n"
        "Elirkodoj:\r\n"
        "0  ĉiuj %7 dosieroj skribitaj\r\n"
        "1  neniu kompleta instalo de la ludo trovita\r\n"
        "2  ne malfermeblaj dosieroj preterlasitaj\r\n"
        "3  skriberaro haltigis la instaladon\r\n"
        "4  malĝusta komandlinio, aŭ {help}\r\n"
        "5  la fenestro fermiĝis antaŭ la instalado\r\n"
        "6  la protokola dosiero ne kreeblis\r\n"
        "7  neniu fenestro kreeblis (sen ekrano)\r\n"
        "8  alia instalado longe okupis la dosierujon\r\n"
        "Post {uninstall}: 0 ĉio forigita, 2 iuj\r\n"
        "   restis; 4, 5, 6 kaj 8 kiel supre.",
    },
    LanguageBlock{  // Ukrainian
        "Ukrainian",  // the log's name
        3,  // the game key's "Lang" byte
        "5",  // the language file's first bytes
        {{  // the interface
            "Установка додаткових картинок Тамо Королева",
            "Вихід",
            "Установити",
            "Відміна",
            "Вибір мови",
            "Ця програма інсталюватиме додаткові малюнки для гри Тамо 1.1 (і других) на ваш комп'ютер.",
            "Ви дійсно хочете вийти?",
            "Директорія для установки:",
            "Необхідно: ",
            "Вільно: ",
            "Установка додаткових малюнків Тамо пройшла успішно!",
            "Помилка установки!",
            "Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.",
            "Установка зупинена!",
            "Гра Тамо Королева на вашому комп'ютері не виявлена!",
            "%8 додаткових малюнки.",
            "Про програму",
            "не виміряно",
        }},
        {{  // the outcomes
            "Не записано файлів: %1 з %7. Перший із них, %2, не вдалося записати: %3",
            "Установка не вдалася: не записано жодного з %7 файлів. Файл %2 не вдалося записати: %3",
            "Не вдалося записати файл\r\n%5\r\n\r\n%3",
            "Установку зупинено: файл %2 не записано. %3",
            " — недостатньо місця",
            "Не вдалося закрити файл\r\n%5\r\n\r\n%3",
            "Установку зупинено: файл %2 не вдалося закрити. %3",
            "Звільніть місце на диску %4 і запустіть установку знову.",
            "Перевірте права на запис до теки %6 і запустіть установку знову.",
            "Повторно підключіть диск %4 і запустіть установку знову.",
            "Закрийте програму, яка його використовує, і запустіть установку знову.",
            "Файл або тека %6 лише для читання чи захищені: перевірте права на їх зміну і запустіть установку знову.",
            "На місці файлу є тека з такою ж назвою: перемістіть або перейменуйте теку %5 і запустіть установку знову.",
            "Шлях до теки для малюнків довший, ніж дозволяє система, тому нічого не записано.",
            "Перевірте, що тека для малюнків існує і доступна для запису, і запустіть установку знову.",
            "Видалити додаткові картинки для гри Тамо з цього комп’ютера?",
            "Додаткові картинки видалено.",
            "Залишено файлів: %1 з %7 — це не ті, що записала ця програма встановлення, або їх використовує інша програма. Перший: %2",
            "Видалити",
            "Інша установка записує файли до теки %5 і не завершилася вчасно: дочекайтеся її завершення і запустіть установку знову.",
            // the reasons of the errors a run can meet
            "Файл використовується іншою програмою.",
            "Доступ заборонено.",
            "Диск заповнено.",
            "Шлях не знайдено.",
            "Файл уже існує.",
            "Диск не готовий.",
            "Це ім’я зайняте текою.",
            "Шлях до файлу задовгий.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Не розпізнано: %1",
        "Запуск: TamoPicturesSetup [ключі]\r\n"
        "\r\n"
        "Без ключів відкривається вікно установки.\r\n"
        "\r\n"
        "{s} або {verysilent}\r\n"
        "   Установка без вікон; нічого не питає.\r\n"
        "{silent}\r\n"
        "   Вікно одразу встановлює, показує підсумок\r\n"
        "   і закривається.\r\n"
        "{log=}шлях\r\n"
        "   Журнал установки в UTF-8 за цим шляхом\r\n"
        "   (наявний файл — лише такий журнал).\r\n"
        "{log}\r\n"
        "   Той самий журнал у теці TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "{suppressmsgboxes}\r\n"
        "   Без повідомлень: помилка в командному\r\n"
        "   рядку лише друкується.\r\n"
        "{uninstall}\r\n"
        "   Видаляє файли, записані цією версією\r\n"
        "   (інші лишаються), її запис і копію;\r\n"
        "   з {s}, {verysilent} або {silent} нічого\r\n"
        "   не питає.\r\n"
        "{accepted}\r\n"
        "   Приймаються, нічого не змінюють.\r\n"
        "{help}\r\n"
        "   Ця довідка.\r\n"
        "\r\n"
        "Коди завершення:\r\n"
        "0  записано всі %7 файлів\r\n"
        "1  повну установку гри не знайдено\r\n"
        "2  частина файлів не відкрилася (пропущені)\r\n"
        "3  установку зупинила помилка запису\r\n"
        "4  помилка в командному рядку або {help}\r\n"
        "5  вікно закрито до установки\r\n"
        "6  не вдалося створити файл журналу\r\n"
        "7  не вдалося створити вікно (немає дисплея)\r\n"
        "8  теку надто довго займала інша установка\r\n"
        "Після {uninstall}: 0 усе видалено, 2 частину\r\n"
        "   залишено; 4, 5, 6 і 8 як вище.",
    },
    LanguageBlock{  // Belarusian
        "Belarusian",  // the log's name
        4,  // the game key's "Lang" byte
        "8",  // the language file's first bytes
        {{  // the interface
            "Усталёўка дадатковых малюначкаў для гульні",
            "Выхад",
            "Усталяваць",
            "Адмена",
            "Выбар мовы",
            "Гэтая праграма будзе інсталяваць дадатковыя малюначкі для гульні Тамо Королева (и других) на "
            "ваш кампутар.",
            "Вы сапраўды жадаеце выйсці?",
            "Дырэкторыя для ўсталёўкі:",
            "Неабходна: ",
            "Вольна: ",
            "Усталёўка дадатковых малюначкаў для гульні Тамо Королева прайшла паспяхова!",
            "Памылка ўсталёўкі!",
            "Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.",
            "Усталёўка спыненая!",
            "Гульня Тамо Королева на вашым кампутары не выяўленая!",
            "Тамо Королева. %8 малюначкі.",
            "Аб праграме",
            "не вымерана",
        }},
        {{  // the outcomes
            "Не запісана файлаў: %1 з %7. Першы з іх, %2, не ўдалося запісаць: %3",
            "Усталёўка не ўдалася: не запісаны ніводны з %7 файлаў. Файл %2 не ўдалося запісаць: %3",
            "Не ўдалося запісаць файл\r\n%5\r\n\r\n%3",
            "Усталёўка спыненая: файл %2 не запісаны. %3",
            " — недастаткова месца",
            "Не ўдалося закрыць файл\r\n%5\r\n\r\n%3",
            "Усталёўка спыненая: файл %2 не ўдалося закрыць. %3",
            "Вызваліце месца на дыску %4 і запусціце ўсталёўку зноў.",
            "Праверце правы на запіс у папку %6 і запусціце ўсталёўку зноў.",
            "Паўторна падключыце дыск %4 і запусціце ўсталёўку зноў.",
            "Закрыйце праграму, якая яго выкарыстоўвае, і запусціце ўсталёўку зноў.",
            "Файл або папка %6 толькі для чытання ці абароненыя: праверце правы на іх змяненне і запусціце ўсталёўку зноў.",
            "На месцы файла ёсць папка з такой жа назвай: перамясціце або перайменуйце папку %5 і запусціце ўсталёўку зноў.",
            "Шлях да папкі для малюначкаў даўжэйшы, чым дазваляе сістэма, таму нічога не запісана.",
            "Праверце, што папка для малюначкаў існуе і даступная для запісу, і запусціце ўсталёўку зноў.",
            "Выдаліць дадатковыя карцінкі для гульні Тамо з гэтага камп’ютара?",
            "Дадатковыя карцінкі выдалены.",
            "Пакінута файлаў: %1 з %7 — гэта не тыя, што запісала гэтая праграма ўсталявання, або іх выкарыстоўвае іншая праграма. Першы: %2",
            "Выдаліць",
            "Іншая ўсталёўка запісвае файлы ў папку %5 і не скончылася своечасова: дачакайцеся яе заканчэння і запусціце ўсталёўку зноў.",
            // the reasons of the errors a run can meet
            "Файл выкарыстоўваецца іншай праграмай.",
            "Доступ забаронены.",
            "Дыск запоўнены.",
            "Шлях не знойдзены.",
            "Файл ужо існуе.",
            "Дыск не гатовы.",
            "Гэта імя занятае папкай.",
            "Шлях да файла занадта доўгі.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Не распазнана: %1",
        "Запуск: TamoPicturesSetup [ключы]\r\n"
        "\r\n"
        "Без ключоў адкрываецца акно ўсталёўкі.\r\n"
        "\r\n"
        "{s} або {verysilent}\r\n"
        "   Усталёўка без вокнаў; нічога не пытаецца.\r\n"
        "{silent}\r\n"
        "   Акно адразу ўсталёўвае, паказвае вынік\r\n"
        "   і закрываецца.\r\n"
        "{log=}шлях\r\n"
        "   Журнал усталёўкі ў UTF-8 па гэтым шляху\r\n"
        "   (наяўны файл — толькі такі журнал).\r\n"
        "{log}\r\n"
        "   Той самы журнал у папцы TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "{suppressmsgboxes}\r\n"
        "   Без паведамленняў: памылка ў камандным\r\n"
        "   радку толькі друкуецца.\r\n"
        "{uninstall}\r\n"
        "   Выдаляе файлы, запісаныя гэтай версіяй\r\n"
        "   (іншыя застаюцца), яе запіс і копію;\r\n"
        "   з {s}, {verysilent} або {silent} нічога\r\n"
        "   не пытае.\r\n"
        "{accepted}\r\n"
        "   Прымаюцца, нічога не мяняюць.\r\n"
        "{help}\r\n"
        "   Гэтая даведка.\r\n"
        "\r\n"
        "Коды завяршэння:\r\n"
        "0  запісаны ўсе %7 файлаў\r\n"
        "1  поўная ўсталёўка гульні не знойдзена\r\n"
        "2  частка файлаў не адкрылася (прапушчаны)\r\n"
        "3  усталёўку спыніла памылка запісу\r\n"
        "4  памылка ў камандным радку або {help}\r\n"
        "5  акно закрыта да ўсталёўкі\r\n"
        "6  не ўдалося стварыць файл журнала\r\n"
        "7  не ўдалося стварыць акно (няма дысплея)\r\n"
        "8  папку доўга займала іншая ўсталёўка\r\n"
        "Пасля {uninstall}: 0 усё выдалена, 2 частку\r\n"
        "   пакінута; 4, 5, 6 і 8 як вышэй.",
    },
};

// Taken from the type of the table, whose length the compiler deduces from the blocks listed, so
// appending a block raises the count from 5 to 6 with nothing else to edit here. It has to follow
// the table for that reason, and come before LanguageBlocks(), whose return type uses it. The
// count is one past the last place: valid indexes run from 0 to 4, and kLanguageCount itself names
// no block.
constexpr LanguageIndex kLanguageCount = std::tuple_size_v<decltype(kLanguageBlocks)>;
// The two languages the program names: English, the one of any choice no block makes and of the
// log's outcome, and Russian, the not-found layout's second sentence.
constexpr LanguageIndex kEnglish = 0;
// A place in the table typed by hand, not looked up, so it holds only while the Russian block
// stays second. Putting a new block between English and Russian would make this constant name the
// new language; the comparison of log names in Languages.cpp turns that into a build error. New
// languages therefore go after Russian. This is an index and not a "Lang" byte, even though both
// are 1 for Russian.
constexpr LanguageIndex kRussian = 1;

// Returns a reference to the constant table, so a call copies no block, and the reference and the
// text pointers read through it stay valid for the whole run. The table is constant-initialized,
// so it can also be read while other static objects are being set up. Index the result with a
// LanguageIndex below kLanguageCount, as operator[] of std::array does not promise to check it.
// The texts are shared and read-only: fill in their places in a copy.
const std::array<LanguageBlock, kLanguageCount>& LanguageBlocks();
