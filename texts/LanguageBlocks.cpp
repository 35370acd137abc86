/*
 * Holds the setup's words in five languages as one table fixed at compile time and hands it out by
 * reference. A reader picks a block by LanguageIndex and then a text by its place in one of the
 * block's two lists, so position alone ties an id to its words. Both lists hold plain char
 * pointers although their encodings differ, so a reader must know which list a text came from
 * before decoding it. Before the table can be used, the compiler walks it once, and an entry left
 * out stops the build instead of reaching a reader as a null pointer.
 */
#include "texts/LanguageBlocks.h"

namespace {

// One block per LanguageIndex. Interface texts are Windows-1251 bytes in TextId order, the
// Cyrillic ones under their readable form; spaces at the end of a text belong to it. Outcome
// texts are UTF-8 in OutcomeTextId order, the usage box's too: no line of its usage is longer
// than 44 characters, and each switch begins its line. No count is typed into a text: the
// plan's counts are places, %7 the files a run writes and %8 the pictures.
constexpr std::array<LanguageBlock, kLanguageCount> kBlocks = {{
    {  // English
        "English",
        "721",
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
            "Another run of the setup is writing into the folder %5 and did not finish in time: let it end, then run the setup again.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Not understood: %1",
        "Usage: TamoPicturesSetup [switches]\r\n"
        "\r\n"
        "Without switches the setup dialog opens.\r\n"
        "\r\n"
        "/S or /VERYSILENT\r\n"
        "   No window at all; nothing is asked.\r\n"
        "/SILENT\r\n"
        "   The dialog installs at once, shows the\r\n"
        "   outcome and closes.\r\n"
        "/LOG=path\r\n"
        "   A UTF-8 log of the install at path (an\r\n"
        "   existing file only if it is such a log).\r\n"
        "/LOG\r\n"
        "   The same log as TamoPicturesSetup.log\r\n"
        "   in TEMP.\r\n"
        "/SUPPRESSMSGBOXES\r\n"
        "   No message box: a bad command line\r\n"
        "   is only printed.\r\n"
        "/NORESTART, /SP-, /NOCANCEL, /NOICONS\r\n"
        "   Accepted, no effect.\r\n"
        "/?\r\n"
        "   This help.\r\n"
        "\r\n"
        "Exit codes:\r\n"
        "0  all %7 files written\r\n"
        "1  no complete game installation found\r\n"
        "2  some files could not be opened (skipped)\r\n"
        "3  a write error stopped the install\r\n"
        "4  bad command line, or /?\r\n"
        "5  cancelled in the dialog before installing\r\n"
        "6  the log file could not be created\r\n"
        "7  no window could be made (no display)\r\n"
        "8  another setup kept the folder too long",
    },
    {  // Russian
        "Russian",
        "46",
        {{  // the interface
            // Установка дополнительных картинок для игры
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0 \xE4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xFB\xF5 "
            "\xEA\xE0\xF0\xF2\xE8\xED\xEE\xEA \xE4\xEB\xFF \xE8\xE3\xF0\xFB",
            // Выход
            "\xC2\xFB\xF5\xEE\xE4",
            // Установить
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xFC",
            // Отмена
            "\xCE\xF2\xEC\xE5\xED\xE0",
            // Выбор языка
            "\xC2\xFB\xE1\xEE\xF0 \xFF\xE7\xFB\xEA\xE0",
            // Эта программа будет инсталлировать дополнительные картинки для игры Тамо Королева (и других) на ваш компьютер.
            "\xDD\xF2\xE0 \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xE1\xF3\xE4\xE5\xF2 \xE8\xED\xF1\xF2\xE0\xEB\xEB\xE8\xF0\xEE\xE2\xE0\xF2\xFC "
            "\xE4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xFB\xE5 \xEA\xE0\xF0\xF2\xE8\xED\xEA\xE8 "
            "\xE4\xEB\xFF \xE8\xE3\xF0\xFB \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0 (\xE8 "
            "\xE4\xF0\xF3\xE3\xE8\xF5) \xED\xE0 \xE2\xE0\xF8 \xEA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0.",
            // Вы действительно хотите выйти?
            "\xC2\xFB \xE4\xE5\xE9\xF1\xF2\xE2\xE8\xF2\xE5\xEB\xFC\xED\xEE \xF5\xEE\xF2\xE8\xF2\xE5 "
            "\xE2\xFB\xE9\xF2\xE8?",
            // Директория для установки:
            "\xC4\xE8\xF0\xE5\xEA\xF2\xEE\xF0\xE8\xFF \xE4\xEB\xFF \xF3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8:",
            // Необходимо: 
            "\xCD\xE5\xEE\xE1\xF5\xEE\xE4\xE8\xEC\xEE: ",
            // Свободно: 
            "\xD1\xE2\xEE\xE1\xEE\xE4\xED\xEE: ",
            // Установка дополнительных картинок для игры Тамо прошла успешно!
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0 \xE4\xEE\xEF\xEE\xEB\xED\xE8\xF2\xE5\xEB\xFC\xED\xFB\xF5 "
            "\xEA\xE0\xF0\xF2\xE8\xED\xEE\xEA \xE4\xEB\xFF \xE8\xE3\xF0\xFB \xD2\xE0\xEC\xEE \xEF\xF0\xEE\xF8\xEB\xE0 "
            "\xF3\xF1\xEF\xE5\xF8\xED\xEE!",
            // Ошибка установки!
            "\xCE\xF8\xE8\xE1\xEA\xE0 \xF3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8!",
            // Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.
            "\xC4\xEB\xFF \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xFB,\r\n\xD2\xE0\xEC\xEE "
            "\xD4\xE8\xE3\xF3\xF0\xFB,\r\n\xD2\xE0\xEC\xEE \xCF\xE0\xE7\xEB\xFB,\r\n\xE8 \xE4\xF0\xF3\xE3\xE8\xF5.",
            // Установка остановлена!
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0 \xEE\xF1\xF2\xE0\xED\xEE\xE2\xEB\xE5\xED\xE0!",
            // Игра Тамо Королева на вашем компьютере не обнаружена!
            "\xC8\xE3\xF0\xE0 \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0 \xED\xE0 \xE2\xE0\xF8\xE5\xEC "
            "\xEA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0\xE5 \xED\xE5 \xEE\xE1\xED\xE0\xF0\xF3\xE6\xE5\xED\xE0!",
            // Тамо Королева. %8 картинки.
            "\xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0. %8 \xEA\xE0\xF0\xF2\xE8\xED\xEA\xE8.",
            // О программе
            "\xCE \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE5",
            // не измерено
            "\xED\xE5 \xE8\xE7\xEC\xE5\xF0\xE5\xED\xEE",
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
            "Другая установка записывает файлы в папку %5 и не закончила вовремя: дождитесь её окончания и запустите установку снова.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Не распознано: %1",
        "Запуск: TamoPicturesSetup [ключи]\r\n"
        "\r\n"
        "Без ключей открывается окно установки.\r\n"
        "\r\n"
        "/S или /VERYSILENT\r\n"
        "   Без окон; ничего не спрашивается.\r\n"
        "/SILENT\r\n"
        "   Окно сразу устанавливает, показывает итог\r\n"
        "   и закрывается.\r\n"
        "/LOG=путь\r\n"
        "   Журнал установки в UTF-8 по этому пути\r\n"
        "   (имеющийся файл — только такой журнал).\r\n"
        "/LOG\r\n"
        "   Тот же журнал в папке TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "/SUPPRESSMSGBOXES\r\n"
        "   Без сообщений: ошибка в командной строке\r\n"
        "   только печатается.\r\n"
        "/NORESTART, /SP-, /NOCANCEL, /NOICONS\r\n"
        "   Принимаются, ничего не меняют.\r\n"
        "/?\r\n"
        "   Эта справка.\r\n"
        "\r\n"
        "Коды завершения:\r\n"
        "0  записаны все %7 файлов\r\n"
        "1  полная установка игры не найдена\r\n"
        "2  часть файлов не открылась (пропущены)\r\n"
        "3  установку остановила ошибка записи\r\n"
        "4  ошибка в командной строке или /?\r\n"
        "5  окно закрыто до установки\r\n"
        "6  не удалось создать файл журнала\r\n"
        "7  не удалось создать окно (нет дисплея)\r\n"
        "8  папку долго занимала другая установка",
    },
    {  // Esperanto
        "Esperanto",
        "3",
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
            "Alia instalado skribas en la dosierujon %5 kaj ne finiĝis ĝustatempe: atendu ĝian finon, kaj poste lanĉu la instaladon denove.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Ne komprenita: %1",
        "Uzo: TamoPicturesSetup [ŝaltiloj]\r\n"
        "\r\n"
        "Sen ŝaltiloj malfermiĝas la fenestro.\r\n"
        "\r\n"
        "/S aŭ /VERYSILENT\r\n"
        "   Instalo sen ajna fenestro; nenio estas\r\n"
        "   demandata.\r\n"
        "/SILENT\r\n"
        "   La fenestro tuj instalas, montras la\r\n"
        "   rezulton kaj fermiĝas.\r\n"
        "/LOG=vojo\r\n"
        "   UTF-8-protokolo de la instalo ĉe vojo\r\n"
        "   (ekzistanta dosiero nur se ĝi estas tia\r\n"
        "   protokolo).\r\n"
        "/LOG\r\n"
        "   La sama protokolo en TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "/SUPPRESSMSGBOXES\r\n"
        "   Neniu mesaĝujo: malĝusta komandlinio\r\n"
        "   estas nur presata.\r\n"
        "/NORESTART, /SP-, /NOCANCEL, /NOICONS\r\n"
        "   Akceptataj, sen efiko.\r\n"
        "/?\r\n"
        "   Ĉi tiu helpo.\r\n"
        "\r\n"
        "Elirkodoj:\r\n"
        "0  ĉiuj %7 dosieroj skribitaj\r\n"
        "1  neniu kompleta instalo de la ludo trovita\r\n"
        "2  ne malfermeblaj dosieroj preterlasitaj\r\n"
        "3  skriberaro haltigis la instaladon\r\n"
        "4  malĝusta komandlinio, aŭ /?\r\n"
        "5  la fenestro fermiĝis antaŭ la instalado\r\n"
        "6  la protokola dosiero ne kreeblis\r\n"
        "7  neniu fenestro kreeblis (sen ekrano)\r\n"
        "8  alia instalado longe okupis la dosierujon",
    },
    {  // Ukrainian
        "Ukrainian",
        "5",
        {{  // the interface
            // Установка додаткових картинок Тамо Королева
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0 \xE4\xEE\xE4\xE0\xF2\xEA\xEE\xE2\xE8\xF5 \xEA\xE0\xF0\xF2\xE8\xED\xEE\xEA "
            "\xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0",
            // Вихід
            "\xC2\xE8\xF5\xB3\xE4",
            // Установити
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xE8\xF2\xE8",
            // Відміна
            "\xC2\xB3\xE4\xEC\xB3\xED\xE0",
            // Вибір мови
            "\xC2\xE8\xE1\xB3\xF0 \xEC\xEE\xE2\xE8",
            // Ця програма інсталюватиме додаткові малюнки для гри Тамо 1.1 (і других) на ваш комп'ютер.
            "\xD6\xFF \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xE0 \xB3\xED\xF1\xF2\xE0\xEB\xFE\xE2\xE0\xF2\xE8\xEC\xE5 "
            "\xE4\xEE\xE4\xE0\xF2\xEA\xEE\xE2\xB3 \xEC\xE0\xEB\xFE\xED\xEA\xE8 \xE4\xEB\xFF \xE3\xF0\xE8 "
            "\xD2\xE0\xEC\xEE 1.1 (\xB3 \xE4\xF0\xF3\xE3\xE8\xF5) \xED\xE0 \xE2\xE0\xF8 \xEA\xEE\xEC\xEF'\xFE\xF2\xE5\xF0.",
            // Ви дійсно хочете вийти?
            "\xC2\xE8 \xE4\xB3\xE9\xF1\xED\xEE \xF5\xEE\xF7\xE5\xF2\xE5 \xE2\xE8\xE9\xF2\xE8?",
            // Директорія для установки:
            "\xC4\xE8\xF0\xE5\xEA\xF2\xEE\xF0\xB3\xFF \xE4\xEB\xFF \xF3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8:",
            // Необхідно: 
            "\xCD\xE5\xEE\xE1\xF5\xB3\xE4\xED\xEE: ",
            // Вільно: 
            "\xC2\xB3\xEB\xFC\xED\xEE: ",
            // Установка додаткових малюнків Тамо пройшла успішно!
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0 \xE4\xEE\xE4\xE0\xF2\xEA\xEE\xE2\xE8\xF5 \xEC\xE0\xEB\xFE\xED\xEA\xB3\xE2 "
            "\xD2\xE0\xEC\xEE \xEF\xF0\xEE\xE9\xF8\xEB\xE0 \xF3\xF1\xEF\xB3\xF8\xED\xEE!",
            // Помилка установки!
            "\xCF\xEE\xEC\xE8\xEB\xEA\xE0 \xF3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE8!",
            // Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.
            "\xC4\xEB\xFF \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xFB,\r\n\xD2\xE0\xEC\xEE "
            "\xD4\xE8\xE3\xF3\xF0\xFB,\r\n\xD2\xE0\xEC\xEE \xCF\xE0\xE7\xEB\xFB,\r\n\xE8 \xE4\xF0\xF3\xE3\xE8\xF5.",
            // Установка зупинена!
            "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0 \xE7\xF3\xEF\xE8\xED\xE5\xED\xE0!",
            // Гра Тамо Королева на вашому комп'ютері не виявлена!
            "\xC3\xF0\xE0 \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0 \xED\xE0 \xE2\xE0\xF8\xEE\xEC\xF3 "
            "\xEA\xEE\xEC\xEF'\xFE\xF2\xE5\xF0\xB3 \xED\xE5 \xE2\xE8\xFF\xE2\xEB\xE5\xED\xE0!",
            // %8 додаткових малюнки.
            "%8 \xE4\xEE\xE4\xE0\xF2\xEA\xEE\xE2\xE8\xF5 \xEC\xE0\xEB\xFE\xED\xEA\xE8.",
            // Про програму
            "\xCF\xF0\xEE \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xF3",
            // не виміряно
            "\xED\xE5 \xE2\xE8\xEC\xB3\xF0\xFF\xED\xEE",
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
            "Інша установка записує файли до теки %5 і не завершилася вчасно: дочекайтеся її завершення і запустіть установку знову.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Не розпізнано: %1",
        "Запуск: TamoPicturesSetup [ключі]\r\n"
        "\r\n"
        "Без ключів відкривається вікно установки.\r\n"
        "\r\n"
        "/S або /VERYSILENT\r\n"
        "   Установка без вікон; нічого не питає.\r\n"
        "/SILENT\r\n"
        "   Вікно одразу встановлює, показує підсумок\r\n"
        "   і закривається.\r\n"
        "/LOG=шлях\r\n"
        "   Журнал установки в UTF-8 за цим шляхом\r\n"
        "   (наявний файл — лише такий журнал).\r\n"
        "/LOG\r\n"
        "   Той самий журнал у теці TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "/SUPPRESSMSGBOXES\r\n"
        "   Без повідомлень: помилка в командному\r\n"
        "   рядку лише друкується.\r\n"
        "/NORESTART, /SP-, /NOCANCEL, /NOICONS\r\n"
        "   Приймаються, нічого не змінюють.\r\n"
        "/?\r\n"
        "   Ця довідка.\r\n"
        "\r\n"
        "Коди завершення:\r\n"
        "0  записано всі %7 файлів\r\n"
        "1  повну установку гри не знайдено\r\n"
        "2  частина файлів не відкрилася (пропущені)\r\n"
        "3  установку зупинила помилка запису\r\n"
        "4  помилка в командному рядку або /?\r\n"
        "5  вікно закрито до установки\r\n"
        "6  не вдалося створити файл журналу\r\n"
        "7  не вдалося створити вікно (немає дисплея)\r\n"
        "8  теку надто довго займала інша установка",
    },
    {  // Belarusian
        "Belarusian",
        "8",
        {{  // the interface
            // Усталёўка дадатковых малюначкаў для гульні
            "\xD3\xF1\xF2\xE0\xEB\xB8\xA2\xEA\xE0 \xE4\xE0\xE4\xE0\xF2\xEA\xEE\xE2\xFB\xF5 \xEC\xE0\xEB\xFE\xED\xE0\xF7\xEA\xE0\xA2 "
            "\xE4\xEB\xFF \xE3\xF3\xEB\xFC\xED\xB3",
            // Выхад
            "\xC2\xFB\xF5\xE0\xE4",
            // Усталяваць
            "\xD3\xF1\xF2\xE0\xEB\xFF\xE2\xE0\xF6\xFC",
            // Адмена
            "\xC0\xE4\xEC\xE5\xED\xE0",
            // Выбар мовы
            "\xC2\xFB\xE1\xE0\xF0 \xEC\xEE\xE2\xFB",
            // Гэтая праграма будзе інсталяваць дадатковыя малюначкі для гульні Тамо Королева (и других) на ваш кампутар.
            "\xC3\xFD\xF2\xE0\xFF \xEF\xF0\xE0\xE3\xF0\xE0\xEC\xE0 \xE1\xF3\xE4\xE7\xE5 \xB3\xED\xF1\xF2\xE0\xEB\xFF\xE2\xE0\xF6\xFC "
            "\xE4\xE0\xE4\xE0\xF2\xEA\xEE\xE2\xFB\xFF \xEC\xE0\xEB\xFE\xED\xE0\xF7\xEA\xB3 \xE4\xEB\xFF "
            "\xE3\xF3\xEB\xFC\xED\xB3 \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0 (\xE8 "
            "\xE4\xF0\xF3\xE3\xE8\xF5) \xED\xE0 \xE2\xE0\xF8 \xEA\xE0\xEC\xEF\xF3\xF2\xE0\xF0.",
            // Вы сапраўды жадаеце выйсці?
            "\xC2\xFB \xF1\xE0\xEF\xF0\xE0\xA2\xE4\xFB \xE6\xE0\xE4\xE0\xE5\xF6\xE5 \xE2\xFB\xE9\xF1\xF6\xB3?",
            // Дырэкторыя для ўсталёўкі:
            "\xC4\xFB\xF0\xFD\xEA\xF2\xEE\xF0\xFB\xFF \xE4\xEB\xFF \xA2\xF1\xF2\xE0\xEB\xB8\xA2\xEA\xB3:",
            // Неабходна: 
            "\xCD\xE5\xE0\xE1\xF5\xEE\xE4\xED\xE0: ",
            // Вольна: 
            "\xC2\xEE\xEB\xFC\xED\xE0: ",
            // Усталёўка дадатковых малюначкаў для гульні Тамо Королева прайшла паспяхова!
            "\xD3\xF1\xF2\xE0\xEB\xB8\xA2\xEA\xE0 \xE4\xE0\xE4\xE0\xF2\xEA\xEE\xE2\xFB\xF5 \xEC\xE0\xEB\xFE\xED\xE0\xF7\xEA\xE0\xA2 "
            "\xE4\xEB\xFF \xE3\xF3\xEB\xFC\xED\xB3 \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0 "
            "\xEF\xF0\xE0\xE9\xF8\xEB\xE0 \xEF\xE0\xF1\xEF\xFF\xF5\xEE\xE2\xE0!",
            // Памылка ўсталёўкі!
            "\xCF\xE0\xEC\xFB\xEB\xEA\xE0 \xA2\xF1\xF2\xE0\xEB\xB8\xA2\xEA\xB3!",
            // Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.
            "\xC4\xEB\xFF \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xFB,\r\n\xD2\xE0\xEC\xEE "
            "\xD4\xE8\xE3\xF3\xF0\xFB,\r\n\xD2\xE0\xEC\xEE \xCF\xE0\xE7\xEB\xFB,\r\n\xE8 \xE4\xF0\xF3\xE3\xE8\xF5.",
            // Усталёўка спыненая!
            "\xD3\xF1\xF2\xE0\xEB\xB8\xA2\xEA\xE0 \xF1\xEF\xFB\xED\xE5\xED\xE0\xFF!",
            // Гульня Тамо Королева на вашым кампутары не выяўленая!
            "\xC3\xF3\xEB\xFC\xED\xFF \xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0 \xED\xE0 "
            "\xE2\xE0\xF8\xFB\xEC \xEA\xE0\xEC\xEF\xF3\xF2\xE0\xF0\xFB \xED\xE5 \xE2\xFB\xFF\xA2\xEB\xE5\xED\xE0\xFF!",
            // Тамо Королева. %8 малюначкі.
            "\xD2\xE0\xEC\xEE \xCA\xEE\xF0\xEE\xEB\xE5\xE2\xE0. %8 \xEC\xE0\xEB\xFE\xED\xE0\xF7\xEA\xB3.",
            // Аб праграме
            "\xC0\xE1 \xEF\xF0\xE0\xE3\xF0\xE0\xEC\xE5",
            // не вымерана
            "\xED\xE5 \xE2\xFB\xEC\xE5\xF0\xE0\xED\xE0",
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
            "Іншая ўсталёўка запісвае файлы ў папку %5 і не скончылася своечасова: дачакайцеся яе заканчэння і запусціце ўсталёўку зноў.",
        }},
        // the usage box: the argument not understood (%1), then the switches and exit codes
        "Не распазнана: %1",
        "Запуск: TamoPicturesSetup [ключы]\r\n"
        "\r\n"
        "Без ключоў адкрываецца акно ўсталёўкі.\r\n"
        "\r\n"
        "/S або /VERYSILENT\r\n"
        "   Усталёўка без вокнаў; нічога не пытаецца.\r\n"
        "/SILENT\r\n"
        "   Акно адразу ўсталёўвае, паказвае вынік\r\n"
        "   і закрываецца.\r\n"
        "/LOG=шлях\r\n"
        "   Журнал усталёўкі ў UTF-8 па гэтым шляху\r\n"
        "   (наяўны файл — толькі такі журнал).\r\n"
        "/LOG\r\n"
        "   Той самы журнал у папцы TEMP:\r\n"
        "   TamoPicturesSetup.log.\r\n"
        "/SUPPRESSMSGBOXES\r\n"
        "   Без паведамленняў: памылка ў камандным\r\n"
        "   радку толькі друкуецца.\r\n"
        "/NORESTART, /SP-, /NOCANCEL, /NOICONS\r\n"
        "   Прымаюцца, нічога не мяняюць.\r\n"
        "/?\r\n"
        "   Гэтая даведка.\r\n"
        "\r\n"
        "Коды завяршэння:\r\n"
        "0  запісаны ўсе %7 файлаў\r\n"
        "1  поўная ўсталёўка гульні не знойдзена\r\n"
        "2  частка файлаў не адкрылася (прапушчаны)\r\n"
        "3  усталёўку спыніла памылка запісу\r\n"
        "4  памылка ў камандным радку або /?\r\n"
        "5  акно закрыта да ўсталёўкі\r\n"
        "6  не ўдалося стварыць файл журнала\r\n"
        "7  не ўдалося стварыць акно (няма дысплея)\r\n"
        "8  папку доўга займала іншая ўсталёўка",
    },
}};

// Walks the table during compilation and answers false at the first null pointer. It is needed
// because an array given too few initializers still compiles: the places left over are zeroed, and
// for a text that means a null pointer. Too many initializers are a compile error already, so only
// the short case needs a test. If kLanguageCount grew to six with no sixth block here, the last
// block would be made of such zeroed members and the build would stop.
constexpr bool EveryTextGiven() {
    // This loop can run in the compiler only because kBlocks is constexpr; a table filled at run
    // time could not be checked this way. The blocks stand in the order English, Russian,
    // Esperanto, Ukrainian, Belarusian, and LanguageIndex has to number them the same way. Nothing
    // here compares a block with its index: two whole blocks swapped would still pass, and each of
    // the two languages would then show the other's words. A new language therefore goes in at the
    // place its index names.
    for (const LanguageBlock& block : kBlocks) {
        // The two short strings that open a block. The name is plain ASCII and in English in all
        // five blocks, so it reads the same in either encoding. The digits are a set of single
        // characters, not a number: "721" stands for 7, 2 and 1. No digit occurs in two blocks
        // (721, 46, 3, 5, 8), so a search through the blocks finds the same language whichever end
        // it starts from; a digit added to a second block would make the order of the blocks
        // decide. The digits 0 and 9 belong to no block.
        if (block.logName == nullptr || block.digits == nullptr) return false;
        // The interface list has 18 texts in each language. A text left out does not leave a hole
        // at its own place: without "Cancel" at index 3, "Select language" would move up from 4 to
        // 3, the rest would follow, and the null would appear at index 17. A forgotten comma does
        // the same, because neighbouring literals join: "Exit" "OK" becomes the one text "ExitOK".
        // So when the check fails, the mistake may lie anywhere before the end of the list. Long
        // texts use that joining on purpose and have a comma only after their last piece.
        for (const char* text : block.texts) {
            // Only a null pointer counts as missing; an empty literal would pass. The bytes are
            // not looked at either, so editing a Cyrillic text needs care with the escapes: \x
            // takes in as many hex digits as follow it, so a digit or a letter from A to F must
            // not come right after an escaped byte. In the Ukrainian text the space before 1.1
            // keeps them apart. Where no such character stands between, end the literal and open a
            // new one, since escapes are read before neighbouring literals are joined. The
            // readable line above each text has to be changed along with the bytes.
            if (text == nullptr) return false;
        }
        // The outcome list has 16 texts in each language, and a text left out shifts the later
        // ones up just as in the interface list. The places inside a text are not compared between
        // languages, so a translation has to keep the same ones, though it may move them: the
        // order in the sentence is free because each place has its number. What a number stands
        // for depends on the text: %5 is a file in "could not write the file" and a folder in
        // "Another run of the setup is writing into the folder".
        for (const char* text : block.outcomes) {
            // These texts are typed as readable letters without escapes, so their bytes are UTF-8
            // only if the compiler reads this source as UTF-8 and also keeps narrow literals in
            // UTF-8; the escaped interface bytes do not depend on that setting. Esperanto shows
            // the difference between the lists: Windows-1251 has no letters with its accents, so
            // the interface text writes "Cxu" in plain ASCII, while the outcomes and the usage can
            // use ĉ, ĝ and ŭ directly. A text moved from one list to the other has to be encoded
            // anew.
            if (text == nullptr) return false;
        }
        // The usage box needs both texts. In the first, %1 is the argument that was not
        // understood, while in the outcome list %1 is the number of files not written, so the two
        // must not be filled from the same value. The usage is one long string joined from a
        // literal per line: a comma after any line but the last would end the text there, and a
        // line without its \r\n would run into the next. The last line has no \r\n, so the text
        // ends without an empty line.
        if (block.notUnderstood == nullptr || block.usage == nullptr) return false;
    }
    // True means that each pointer is set, and no more than that. A switch or an exit code that is
    // added or changed has to be carried by hand into all five usage texts, which list the same
    // switches and the same codes from 0 to 8. The limit of 44 for a usage line counts characters,
    // not bytes, and a Cyrillic letter takes two bytes in UTF-8: "/S или /VERYSILENT" is 18
    // characters but 21 bytes, so a byte count would reject lines that fit.
    return true;
}
// Calling the function in a static_assert forces it to run in the compiler, so the check costs
// nothing when the setup runs, and code that takes a text from the table needs no null test of its
// own. It has to stand below both the table and the function's body, because a constant expression
// can use only what is already defined at that point. The message does not say which language or
// text is missing; the block edited last is the place to look, counting its entries against the
// English one.
static_assert(EveryTextGiven(), "every language gives every text");

}  // namespace

// The one way to the table from other files, since kBlocks sits in the unnamed namespace. The
// reference and the pointers in the blocks stay valid for the whole run, because the table and its
// literals have static storage; a caller may keep a text without copying it and must not free it.
// The table is a constant, so it is ready even for code that runs before main, and threads can
// read it without a lock. Indexing the array with [] checks no range: the index must be below
// kLanguageCount, as in the loops of texts/Language.cpp.
const std::array<LanguageBlock, kLanguageCount>& LanguageBlocks() { return kBlocks; }
