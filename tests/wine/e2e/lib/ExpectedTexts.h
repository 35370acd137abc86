#pragma once
// What the dialog shows, written here independently of the program's own tables: a fault in
// those must show as a difference. Texts are UTF-8 with CR LF as the controls hold them; the
// outcome texts are formats whose %s the values fill, the reason left out between a text and its
// tail (the reasons of a held and a protected file given on their own).
#include <string>

#include "core/Version.h"

constexpr char kFixedTitle[] = "The additional pictures Tamo King Setup";
constexpr char kNotFoundEnglish[] = "There are no the game Tamo King onto your system!";
constexpr char kNotFoundRussian[] = "Игра Тамо Королева на вашем компьютере не обнаружена!";
constexpr char kDownload[] = "Download the game Tamo for free right now from web:";
constexpr char kRequiredFigure[] = "  11040 Kb";
constexpr char kAboutCaption[] = "About Ondrel";
constexpr char kAboutProduct[] = "The additional pictures Tamo Setup v" SETUP_VERSION_SHOWN;  // the version as shown
constexpr char kAboutCopyright[] = "Copyright (C) 2026 Tolvaren";
constexpr char kAboutRights[] = "All rights reserved.";
constexpr char kGamesEn[] = "For Tamo King,\r\nTamo Figures,\r\nTamo Puzzles,\r\nand others";
constexpr char kGamesRu[] = "Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.";

// One language, one block: a case that runs every language takes it from here.
struct LanguageTexts {
    const char* code;  // en ru eo uk be
    const char* langFile;       // a digit of curlanguage.txt that chooses it
    const char* notUnderstood;  // the usage box's first line, before the argument
    const char* title;
    const char* ok;
    const char* cancel;
    const char* about;
    const char* intro;
    const char* folder;
    const char* required;
    const char* available;
    const char* games;
    const char* done;
    const char* exit;
    const char* error;
    const char* skipped;  // count, file
    const char* skippedTail;
    const char* none;  // file
    const char* noneTail;
    const char* box;  // path
    const char* boxTail;  // drive
    const char* stopped;  // file
    const char* low;
    const char* protectedTail;  // folder: the skip of a read-only or protected file
    const char* inUseReason;    // why a held file was not written
    const char* deniedReason;   // why a read-only or protected one was not
};

constexpr LanguageTexts kLanguageTexts[] = {
    {"en", "2", "Not understood: ",
     "The additional pictures Tamo King Setup",
     "OK",
     "Cancel",
     "About",
     "This program will install the additional pictures of the game Tamo King (and others) onto your system.",
     "Dectination Folder:",
     "Reguired: ",
     "Available: ",
     kGamesEn,
     "The additional pictures of the game Tamo setup has completed successfully",
     "Exit",
     "Error Setup!",
     "Files not written: %s of 88. The first, %s, could not be written: ",
     " Close the program that uses it, then run the setup again.",
     "Setup failed: none of the 88 files could be written. %s could not be written: ",
     " Make sure the pictures folder exists and can be written to, then run the setup again.",
     "Setup could not write the file\r\n%s\r\n\r\n",
     "Free some space on drive %s, then run the setup again.",
     "Setup stopped: %s could not be written. ",
     " — not enough space",
     " The file or the folder %s is read-only or protected: make sure you may change them, then run the setup again.",
     "Another program is using the file.",
     "Access is denied.",
    },
    {"ru", "4", "Не распознано: ",
     "Установка дополнительных картинок для игры",
     "Установить",
     "Отмена",
     "О программе",
     "Эта программа будет инсталлировать дополнительные картинки для игры Тамо Королева (и других) на ваш компьютер.",
     "Директория для установки:",
     "Необходимо: ",
     "Свободно: ",
     kGamesRu,
     "Установка дополнительных картинок для игры Тамо прошла успешно!",
     "Выход",
     "Ошибка установки!",
     "Не записано файлов: %s из 88. Первый из них, %s, не удалось записать: ",
     " Закройте программу, которая его использует, и запустите установку снова.",
     "Установка не удалась: не записан ни один из 88 файлов. Файл %s не удалось записать: ",
     " Проверьте, что папка для картинок существует и доступна для записи, и запустите установку снова.",
     "Не удалось записать файл\r\n%s\r\n\r\n",
     "Освободите место на диске %s и запустите установку снова.",
     "Установка остановлена: файл %s не записан. ",
     " — недостаточно места",
     " Файл или папка %s только для чтения или защищены: проверьте права на их изменение и запустите установку снова.",
     "Файл используется другой программой.",
     "Отказано в доступе.",
    },
    {"eo", "3", "Ne komprenita: ",
     "Instalo aldonbildoj de Tamo King",
     "Instalado",
     "Rifuzo",
     "Pri la programo",
     "La programo instaligos aldonbildoj de Tamo King en via komputero.",
     "La teko por instalo:",
     "Necesas: ",
     "Libera: ",
     kGamesEn,
     "La instalado de aldonbildoj la programo Tamo estas sukcesa!",
     "Forlaso",
     "Eraro dum la instalado!",
     "Ne skribitaj dosieroj: %s el 88. La unuan, %s, ne eblis skribi: ",
     " Fermu la programon, kiu uzas ĝin, kaj poste lanĉu la instaladon denove.",
     "La instalado malsukcesis: neniu el la 88 dosieroj estas skribita. Ne eblis skribi %s: ",
     " Certigu, ke la bildoteko ekzistas kaj estas skribebla, kaj poste lanĉu la instaladon denove.",
     "Ne eblis skribi la dosieron\r\n%s\r\n\r\n",
     "Liberigu spacon en la disko %s, kaj poste lanĉu la instaladon denove.",
     "La instalado haltis: ne eblis skribi %s. ",
     " — ne sufiĉas da spaco",
     " La dosiero aŭ la dosierujo %s estas nurlega aŭ protektita: certigu, ke vi rajtas ŝanĝi ilin, kaj poste lanĉu la instaladon denove.",
     "Alia programo uzas la dosieron.",
     "Aliro estas rifuzita.",
    },
    {"uk", "5", "Не розпізнано: ",
     "Установка додаткових картинок Тамо Королева",
     "Установити",
     "Відміна",
     "Про програму",
     "Ця програма інсталюватиме додаткові малюнки для гри Тамо 1.1 (і других) на ваш комп'ютер.",
     "Директорія для установки:",
     "Необхідно: ",
     "Вільно: ",
     kGamesRu,
     "Установка додаткових малюнків Тамо пройшла успішно!",
     "Вихід",
     "Помилка установки!",
     "Не записано файлів: %s з 88. Перший із них, %s, не вдалося записати: ",
     " Закрийте програму, яка його використовує, і запустіть установку знову.",
     "Установка не вдалася: не записано жодного з 88 файлів. Файл %s не вдалося записати: ",
     " Перевірте, що тека для малюнків існує і доступна для запису, і запустіть установку знову.",
     "Не вдалося записати файл\r\n%s\r\n\r\n",
     "Звільніть місце на диску %s і запустіть установку знову.",
     "Установку зупинено: файл %s не записано. ",
     " — недостатньо місця",
     " Файл або тека %s лише для читання чи захищені: перевірте права на їх зміну і запустіть установку знову.",
     "Файл використовується іншою програмою.",
     "Доступ заборонено.",
    },
    {"be", "8", "Не распазнана: ",
     "Усталёўка дадатковых малюначкаў для гульні",
     "Усталяваць",
     "Адмена",
     "Аб праграме",
     "Гэтая праграма будзе інсталяваць дадатковыя малюначкі для гульні Тамо Королева (и других) на ваш кампутар.",
     "Дырэкторыя для ўсталёўкі:",
     "Неабходна: ",
     "Вольна: ",
     kGamesRu,
     "Усталёўка дадатковых малюначкаў для гульні Тамо Королева прайшла паспяхова!",
     "Выхад",
     "Памылка ўсталёўкі!",
     "Не запісана файлаў: %s з 88. Першы з іх, %s, не ўдалося запісаць: ",
     " Закрыйце праграму, якая яго выкарыстоўвае, і запусціце ўсталёўку зноў.",
     "Усталёўка не ўдалася: не запісаны ніводны з 88 файлаў. Файл %s не ўдалося запісаць: ",
     " Праверце, што папка для малюначкаў існуе і даступная для запісу, і запусціце ўсталёўку зноў.",
     "Не ўдалося запісаць файл\r\n%s\r\n\r\n",
     "Вызваліце месца на дыску %s і запусціце ўсталёўку зноў.",
     "Усталёўка спыненая: файл %s не запісаны. ",
     " — недастаткова месца",
     " Файл або папка %s толькі для чытання ці абароненыя: праверце правы на іх змяненне і запусціце ўсталёўку зноў.",
     "Файл выкарыстоўваецца іншай праграмай.",
     "Доступ забаронены.",
    },
};

// The texts of en, ru, eo, uk or be; a code not in the table fails the case that asked.
const LanguageTexts& TextsFor(const std::string& code);
