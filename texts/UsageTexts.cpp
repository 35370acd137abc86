#include "texts/UsageTexts.h"

#include <array>

namespace {

struct LanguageUsage {
    const char* notUnderstood;
    const char* usage;
};

// UTF-8, one entry per LanguageIndex. Each switch begins its line; no line is longer than 44
// characters.
constexpr std::array<LanguageUsage, kLanguageCount> kUsage = {{
    {  // English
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
        "0  all 88 files written\r\n"
        "1  no complete game installation found\r\n"
        "2  some files could not be opened (skipped)\r\n"
        "3  a write error stopped the install\r\n"
        "4  bad command line, or /?\r\n"
        "5  cancelled in the dialog before installing\r\n"
        "6  the log file could not be created",
    },
    {  // Russian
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
        "0  записаны все 88 файлов\r\n"
        "1  полная установка игры не найдена\r\n"
        "2  часть файлов не открылась (пропущены)\r\n"
        "3  установку остановила ошибка записи\r\n"
        "4  ошибка в командной строке или /?\r\n"
        "5  окно закрыто до установки\r\n"
        "6  не удалось создать файл журнала",
    },
    {  // Esperanto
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
        "0  ĉiuj 88 dosieroj skribitaj\r\n"
        "1  neniu kompleta instalo de la ludo trovita\r\n"
        "2  ne malfermeblaj dosieroj preterlasitaj\r\n"
        "3  skriberaro haltigis la instaladon\r\n"
        "4  malĝusta komandlinio, aŭ /?\r\n"
        "5  la fenestro fermiĝis antaŭ la instalado\r\n"
        "6  la protokola dosiero ne kreeblis",
    },
    {  // Ukrainian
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
        "0  записано всі 88 файлів\r\n"
        "1  повну установку гри не знайдено\r\n"
        "2  частина файлів не відкрилася (пропущені)\r\n"
        "3  установку зупинила помилка запису\r\n"
        "4  помилка в командному рядку або /?\r\n"
        "5  вікно закрито до установки\r\n"
        "6  не вдалося створити файл журналу",
    },
    {  // Belarusian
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
        "0  запісаны ўсе 88 файлаў\r\n"
        "1  поўная ўсталёўка гульні не знойдзена\r\n"
        "2  частка файлаў не адкрылася (прапушчаны)\r\n"
        "3  усталёўку спыніла памылка запісу\r\n"
        "4  памылка ў камандным радку або /?\r\n"
        "5  акно закрыта да ўсталёўкі\r\n"
        "6  не ўдалося стварыць файл журнала",
    },
}};

const LanguageUsage& Usage(LanguageIndex language) { return kUsage[language < kLanguageCount ? language : 0]; }

}  // namespace

std::string UsageText(LanguageIndex language) { return Usage(language).usage; }

std::string NotUnderstoodText(LanguageIndex language) { return Usage(language).notUnderstood; }
