#include "texts/OutcomeTexts.h"

#include <array>

namespace {

constexpr std::size_t kOutcomeTextCount = static_cast<std::size_t>(OutcomeTextId::ReconnectAdvice) + 1;
using LanguageOutcomes = std::array<const char*, kOutcomeTextCount>;

// UTF-8, in OutcomeTextId order, one list per LanguageIndex.
constexpr std::array<LanguageOutcomes, kLanguageCount> kOutcomes = {{
    {{  // English
        "Files not written: %1 of %7. The first, %2, could not be opened: %3 "
        "Close the program that uses it, then run the setup again.",
        "Setup failed: none of the %7 files could be written. %2 could not be opened: %3 "
        "Make sure the pictures folder exists and can be written to, then run the setup again.",
        "Setup could not write the file\r\n%5\r\n\r\n%3",
        "Setup stopped: %2 could not be written. %3",
        " — not enough space",
        "Setup could not close the file\r\n%5\r\n\r\n%3",
        "Setup stopped: %2 could not be closed. %3",
        "Free some space on drive %4, then run the setup again.",
        "Make sure you may write to the folder %6, then run the setup again.",
        "Reconnect drive %4, then run the setup again.",
    }},
    {{  // Russian
        "Не записано файлов: %1 из %7. Первый из них, %2, не удалось открыть: %3 "
        "Закройте программу, которая его использует, и запустите установку снова.",
        "Установка не удалась: не записан ни один из %7 файлов. Файл %2 не удалось открыть: %3 "
        "Проверьте, что папка для картинок существует и доступна для записи, и запустите установку снова.",
        "Не удалось записать файл\r\n%5\r\n\r\n%3",
        "Установка остановлена: файл %2 не записан. %3",
        " — недостаточно места",
        "Не удалось закрыть файл\r\n%5\r\n\r\n%3",
        "Установка остановлена: файл %2 не удалось закрыть. %3",
        "Освободите место на диске %4 и запустите установку снова.",
        "Проверьте права на запись в папку %6 и запустите установку снова.",
        "Подключите диск %4 заново и запустите установку снова.",
    }},
    {{  // Esperanto
        "Ne skribitaj dosieroj: %1 el %7. La unuan, %2, ne eblis malfermi: %3 "
        "Fermu la programon, kiu uzas ĝin, kaj poste lanĉu la instaladon denove.",
        "La instalado malsukcesis: neniu el la %7 dosieroj estas skribita. Ne eblis malfermi %2: %3 "
        "Certigu, ke la bildoteko ekzistas kaj estas skribebla, kaj poste lanĉu la instaladon denove.",
        "Ne eblis skribi la dosieron\r\n%5\r\n\r\n%3",
        "La instalado haltis: ne eblis skribi %2. %3",
        " — ne sufiĉas da spaco",
        "Ne eblis fermi la dosieron\r\n%5\r\n\r\n%3",
        "La instalado haltis: ne eblis fermi %2. %3",
        "Liberigu spacon en la disko %4, kaj poste lanĉu la instaladon denove.",
        "Certigu, ke vi rajtas skribi en la dosierujon %6, kaj poste lanĉu la instaladon denove.",
        "Rekonektu la diskon %4, kaj poste lanĉu la instaladon denove.",
    }},
    {{  // Ukrainian
        "Не записано файлів: %1 з %7. Перший із них, %2, не вдалося відкрити: %3 "
        "Закрийте програму, яка його використовує, і запустіть установку знову.",
        "Установка не вдалася: не записано жодного з %7 файлів. Файл %2 не вдалося відкрити: %3 "
        "Перевірте, що тека для малюнків існує і доступна для запису, і запустіть установку знову.",
        "Не вдалося записати файл\r\n%5\r\n\r\n%3",
        "Установку зупинено: файл %2 не записано. %3",
        " — недостатньо місця",
        "Не вдалося закрити файл\r\n%5\r\n\r\n%3",
        "Установку зупинено: файл %2 не вдалося закрити. %3",
        "Звільніть місце на диску %4 і запустіть установку знову.",
        "Перевірте права на запис до теки %6 і запустіть установку знову.",
        "Повторно підключіть диск %4 і запустіть установку знову.",
    }},
    {{  // Belarusian
        "Не запісана файлаў: %1 з %7. Першы з іх, %2, не ўдалося адкрыць: %3 "
        "Закрыйце праграму, якая яго выкарыстоўвае, і запусціце ўсталёўку зноў.",
        "Усталёўка не ўдалася: не запісаны ніводны з %7 файлаў. Файл %2 не ўдалося адкрыць: %3 "
        "Праверце, што папка для малюначкаў існуе і даступная для запісу, і запусціце ўсталёўку зноў.",
        "Не ўдалося запісаць файл\r\n%5\r\n\r\n%3",
        "Усталёўка спыненая: файл %2 не запісаны. %3",
        " — недастаткова месца",
        "Не ўдалося закрыць файл\r\n%5\r\n\r\n%3",
        "Усталёўка спыненая: файл %2 не ўдалося закрыць. %3",
        "Вызваліце месца на дыску %4 і запусціце ўсталёўку зноў.",
        "Праверце правы на запіс у папку %6 і запусціце ўсталёўку зноў.",
        "Паўторна падключыце дыск %4 і запусціце ўсталёўку зноў.",
    }},
}};

constexpr bool EveryTextGiven() {
    for (const LanguageOutcomes& texts : kOutcomes) {
        for (const char* text : texts) {
            if (text == nullptr) return false;
        }
    }
    return true;
}
static_assert(EveryTextGiven(), "every language gives every outcome text");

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
