# Sourced by the suite: what the dialog shows, in each language, written as dialog_driver's dump
# prints it (CR LF as \r\n). texts_for LANG sets the T_* variables for en, ru, eo, uk or be.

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
      ;;
    *)
      echo "texts_for: no language '$1'" >&2
      return 1
      ;;
  esac
}
