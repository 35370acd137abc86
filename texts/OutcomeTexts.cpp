#include "texts/OutcomeTexts.h"

#include <array>

namespace {

constexpr std::size_t kOutcomeTextCount = 5;
using LanguageOutcomes = std::array<const char*, kOutcomeTextCount>;

// UTF-8, in OutcomeTextId order, one list per LanguageIndex.
constexpr std::array<LanguageOutcomes, kLanguageCount> kOutcomes = {{
    {{  // English
        "Files not written: %1 of 88. The first, %2, could not be opened: %3 "
        "Close the program that uses it, then run the setup again.",
        "Setup failed: none of the 88 files could be written. %2 could not be opened: %3 "
        "Make sure the pictures folder exists and can be written to, then run the setup again.",
        "Setup could not write the file\r\n%5\r\n\r\n%3\r\n\r\n"
        "Free some space on drive %4, then run the setup again.",
        "Setup stopped: %2 could not be written. %3 Free some space on drive %4, then run the setup again.",
        " — not enough space",
    }},
    {{  // Russian
        "Не записано файлов: %1 из 88. Первый из них, %2, не удалось открыть: %3 "
        "Закройте программу, которая его использует, и запустите установку снова.",
        "Установка не удалась: не записан ни один из 88 файлов. Файл %2 не удалось открыть: %3 "
        "Проверьте, что папка для картинок существует и доступна для записи, и запустите установку снова.",
        "Не удалось записать файл\r\n%5\r\n\r\n%3\r\n\r\n"
        "Освободите место на диске %4 и запустите установку снова.",
        "Установка остановлена: файл %2 не записан. %3 Освободите место на диске %4 и запустите установку снова.",
        " — недостаточно места",
    }},
    {{  // Esperanto
        "Ne skribitaj dosieroj: %1 el 88. La unuan, %2, ne eblis malfermi: %3 "
        "Fermu la programon, kiu uzas ĝin, kaj poste lanĉu la instaladon denove.",
        "La instalado malsukcesis: neniu el la 88 dosieroj estas skribita. Ne eblis malfermi %2: %3 "
        "Certigu, ke la bildoteko ekzistas kaj estas skribebla, kaj poste lanĉu la instaladon denove.",
        "Ne eblis skribi la dosieron\r\n%5\r\n\r\n%3\r\n\r\n"
        "Liberigu spacon en la disko %4, kaj poste lanĉu la instaladon denove.",
        "La instalado haltis: ne eblis skribi %2. %3 Liberigu spacon en la disko %4, kaj poste lanĉu "
        "la instaladon denove.",
        " — ne sufiĉas da spaco",
    }},
    {{  // Ukrainian
        "Не записано файлів: %1 з 88. Перший із них, %2, не вдалося відкрити: %3 "
        "Закрийте програму, яка його використовує, і запустіть установку знову.",
        "Установка не вдалася: не записано жодного з 88 файлів. Файл %2 не вдалося відкрити: %3 "
        "Перевірте, що тека для малюнків існує і доступна для запису, і запустіть установку знову.",
        "Не вдалося записати файл\r\n%5\r\n\r\n%3\r\n\r\n"
        "Звільніть місце на диску %4 і запустіть установку знову.",
        "Установку зупинено: файл %2 не записано. %3 Звільніть місце на диску %4 і запустіть установку знову.",
        " — недостатньо місця",
    }},
    {{  // Belarusian
        "Не запісана файлаў: %1 з 88. Першы з іх, %2, не ўдалося адкрыць: %3 "
        "Закрыйце праграму, якая яго выкарыстоўвае, і запусціце ўсталёўку зноў.",
        "Усталёўка не ўдалася: не запісаны ніводны з 88 файлаў. Файл %2 не ўдалося адкрыць: %3 "
        "Праверце, што папка для малюначкаў існуе і даступная для запісу, і запусціце ўсталёўку зноў.",
        "Не ўдалося запісаць файл\r\n%5\r\n\r\n%3\r\n\r\n"
        "Вызваліце месца на дыску %4 і запусціце ўсталёўку зноў.",
        "Усталёўка спыненая: файл %2 не запісаны. %3 Вызваліце месца на дыску %4 і запусціце ўсталёўку зноў.",
        " — недастаткова месца",
    }},
}};

}  // namespace

const std::string& OutcomeText(LanguageIndex language, OutcomeTextId id) {
    static const auto table = [] {
        std::array<std::array<std::string, kOutcomeTextCount>, kLanguageCount> strings;
        for (std::size_t l = 0; l < kLanguageCount; ++l) {
            for (std::size_t i = 0; i < kOutcomeTextCount; ++i) strings[l][i] = kOutcomes[l][i];
        }
        return strings;
    }();
    static const std::string none;
    const auto index = static_cast<std::size_t>(id);
    if (language >= kLanguageCount || index >= kOutcomeTextCount) return none;
    return table[language][index];
}

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && place < values.size()) {
            out += values[place];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
