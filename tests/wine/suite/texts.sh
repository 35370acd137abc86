# Sourced by the suite: what the dialog shows, in each language, written as dialog_driver's dump
# prints it (CR LF as \r\n). texts_for LANG sets the T_* variables for en, ru, eo, uk or be; the
# outcome texts are printf formats, the system's reason left out between a text and its tail.

# Shown whatever the language.
T_FIXED_TITLE="The additional pictures Tamo King Setup"
T_NOT_FOUND_EN="There are no the game Tamo King onto your system!"
T_NOT_FOUND_RU="Игра Тамо Королева на вашем компьютере не обнаружена!"
T_DOWNLOAD="Download the game Tamo for free right now from web:"
T_REQUIRED_FIGURE="  11040 Kb"
T_ABOUT_CAPTION="About Ondrel"
T_ABOUT_PRODUCT="The additional pictures Tamo Setup v9.0"
T_ABOUT_COPYRIGHT="Copyright (C) 2026 Tolvaren"
T_ABOUT_RIGHTS="All rights reserved."
T_GAMES_EN='For Tamo King,\r\nTamo Figures,\r\nTamo Puzzles,\r\nand others'
T_GAMES_RU='Для Тамо Королевы,\r\nТамо Фигуры,\r\nТамо Пазлы,\r\nи других.'

texts_for() {
  case $1 in
    en)
      T_TITLE="The additional pictures Tamo King Setup"
      T_OK="OK"
      T_CANCEL="Cancel"
      T_ABOUT="About"
      T_INTRO="This program will install the additional pictures of the game Tamo King (and others) onto your system."
      T_FOLDER="Dectination Folder:"
      T_REQUIRED="Reguired: "
      T_AVAILABLE="Available: "
      T_GAMES=$T_GAMES_EN
      T_DONE="The additional pictures of the game Tamo setup has completed successfully"
      T_EXIT="Exit"
      T_ERROR="Error Setup!"
      T_SKIPPED="Files not written: %s of 88. The first, %s, could not be opened: "
      T_SKIPPED_TAIL=" Close the program that uses it, then run the setup again."
      T_NONE="Setup failed: none of the 88 files could be written. %s could not be opened: "
      T_NONE_TAIL=" Make sure the pictures folder exists and can be written to, then run the setup again."
      T_BOX="Setup could not write the file\\r\\n%s\\r\\n\\r\\n"
      T_BOX_TAIL="Free some space on drive %s, then run the setup again."
      T_STOPPED="Setup stopped: %s could not be written. "
      T_LOW=" — not enough space"
      ;;
    ru)
      T_TITLE="Установка дополнительных картинок для игры"
      T_OK="Установить"
      T_CANCEL="Отмена"
      T_ABOUT="О программе"
      T_INTRO="Эта программа будет инсталлировать дополнительные картинки для игры Тамо Королева (и других) на ваш компьютер."
      T_FOLDER="Директория для установки:"
      T_REQUIRED="Необходимо: "
      T_AVAILABLE="Свободно: "
      T_GAMES=$T_GAMES_RU
      T_DONE="Установка дополнительных картинок для игры Тамо прошла успешно!"
      T_EXIT="Выход"
      T_ERROR="Ошибка установки!"
      T_SKIPPED="Не записано файлов: %s из 88. Первый из них, %s, не удалось открыть: "
      T_SKIPPED_TAIL=" Закройте программу, которая его использует, и запустите установку снова."
      T_NONE="Установка не удалась: не записан ни один из 88 файлов. Файл %s не удалось открыть: "
      T_NONE_TAIL=" Проверьте, что папка для картинок существует и доступна для записи, и запустите установку снова."
      T_BOX="Не удалось записать файл\\r\\n%s\\r\\n\\r\\n"
      T_BOX_TAIL="Освободите место на диске %s и запустите установку снова."
      T_STOPPED="Установка остановлена: файл %s не записан. "
      T_LOW=" — недостаточно места"
      ;;
    eo)
      T_TITLE="Instalo aldonbildoj de Tamo King"
      T_OK="Instalado"
      T_CANCEL="Rifuzo"
      T_ABOUT="Pri la programo"
      T_INTRO="La programo instaligos aldonbildoj de Tamo King en via komputero."
      T_FOLDER="La teko por instalo:"
      T_REQUIRED="Necesas: "
      T_AVAILABLE="Libera: "
      T_GAMES=$T_GAMES_EN
      T_DONE="La instalado de aldonbildoj la programo Tamo estas sukcesa!"
      T_EXIT="Forlaso"
      T_ERROR="Eraro dum la instalado!"
      T_SKIPPED="Ne skribitaj dosieroj: %s el 88. La unuan, %s, ne eblis malfermi: "
      T_SKIPPED_TAIL=" Fermu la programon, kiu uzas ĝin, kaj poste lanĉu la instaladon denove."
      T_NONE="La instalado malsukcesis: neniu el la 88 dosieroj estas skribita. Ne eblis malfermi %s: "
      T_NONE_TAIL=" Certigu, ke la bildoteko ekzistas kaj estas skribebla, kaj poste lanĉu la instaladon denove."
      T_BOX="Ne eblis skribi la dosieron\\r\\n%s\\r\\n\\r\\n"
      T_BOX_TAIL="Liberigu spacon en la disko %s, kaj poste lanĉu la instaladon denove."
      T_STOPPED="La instalado haltis: ne eblis skribi %s. "
      T_LOW=" — ne sufiĉas da spaco"
      ;;
    uk)
      T_TITLE="Установка додаткових картинок Тамо Королева"
      T_OK="Установити"
      T_CANCEL="Відміна"
      T_ABOUT="Про програму"
      T_INTRO="Ця програма інсталюватиме додаткові малюнки для гри Тамо 1.1 (і других) на ваш комп'ютер."
      T_FOLDER="Директорія для установки:"
      T_REQUIRED="Необхідно: "
      T_AVAILABLE="Вільно: "
      T_GAMES=$T_GAMES_RU
      T_DONE="Установка додаткових малюнків Тамо пройшла успішно!"
      T_EXIT="Вихід"
      T_ERROR="Помилка установки!"
      T_SKIPPED="Не записано файлів: %s з 88. Перший із них, %s, не вдалося відкрити: "
      T_SKIPPED_TAIL=" Закрийте програму, яка його використовує, і запустіть установку знову."
      T_NONE="Установка не вдалася: не записано жодного з 88 файлів. Файл %s не вдалося відкрити: "
      T_NONE_TAIL=" Перевірте, що тека для малюнків існує і доступна для запису, і запустіть установку знову."
      T_BOX="Не вдалося записати файл\\r\\n%s\\r\\n\\r\\n"
      T_BOX_TAIL="Звільніть місце на диску %s і запустіть установку знову."
      T_STOPPED="Установку зупинено: файл %s не записано. "
      T_LOW=" — недостатньо місця"
      ;;
    be)
      T_TITLE="Усталёўка дадатковых малюначкаў для гульні"
      T_OK="Усталяваць"
      T_CANCEL="Адмена"
      T_ABOUT="Аб праграме"
      T_INTRO="Гэтая праграма будзе інсталяваць дадатковыя малюначкі для гульні Тамо Королева (и других) на ваш кампутар."
      T_FOLDER="Дырэкторыя для ўсталёўкі:"
      T_REQUIRED="Неабходна: "
      T_AVAILABLE="Вольна: "
      T_GAMES=$T_GAMES_RU
      T_DONE="Усталёўка дадатковых малюначкаў для гульні Тамо Королева прайшла паспяхова!"
      T_EXIT="Выхад"
      T_ERROR="Памылка ўсталёўкі!"
      T_SKIPPED="Не запісана файлаў: %s з 88. Першы з іх, %s, не ўдалося адкрыць: "
      T_SKIPPED_TAIL=" Закрыйце праграму, якая яго выкарыстоўвае, і запусціце ўсталёўку зноў."
      T_NONE="Усталёўка не ўдалася: не запісаны ніводны з 88 файлаў. Файл %s не ўдалося адкрыць: "
      T_NONE_TAIL=" Праверце, што папка для малюначкаў існуе і даступная для запісу, і запусціце ўсталёўку зноў."
      T_BOX="Не ўдалося запісаць файл\\r\\n%s\\r\\n\\r\\n"
      T_BOX_TAIL="Вызваліце месца на дыску %s і запусціце ўсталёўку зноў."
      T_STOPPED="Усталёўка спыненая: файл %s не запісаны. "
      T_LOW=" — недастаткова месца"
      ;;
    *)
      echo "texts_for: no language '$1'" >&2
      return 1
      ;;
  esac
}
