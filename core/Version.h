/* The program's version, name, maker and web address, each written here once. The resource
   script includes this file, so it holds only what the resource compiler reads: macros. The
   build makes the manifest from it, the texts take the address from it, and tools/release.sh
   reads its "#define NAME VALUE" lines: keep each value a number or one quoted string. */
#ifndef SETUP_CORE_VERSION_H
#define SETUP_CORE_VERSION_H

#define SETUP_VERSION_MAJOR 9
#define SETUP_VERSION_MINOR 0
#define SETUP_VERSION_PATCH 0
#define SETUP_VERSION_BUILD 1

#define SETUP_PRODUCT_NAME "Tamo additional pictures"
#define SETUP_COMPANY "Tolvaren"
#define SETUP_COPYRIGHT "Copyright (C) 2026 Tolvaren"
#define SETUP_DESCRIPTION "This program will install the additional pictures of the game Tamo"
#define SETUP_WEB_ADDRESS "http://www.tolvaren.example/"
/* How Windows' installed-apps list and package managers know the product: its key's name. */
#define SETUP_PRODUCT_CODE "Tolvaren.TamoPictures"
/* The executable's file name; its kept copy has this name too. */
#define SETUP_PROGRAM_FILE "TamoPicturesSetup.exe"
/* The About box's title and the file description: this and the shown version. */
#define SETUP_TITLE_LEAD "The additional pictures Tamo Setup v"

#define SETUP_STRING_(x) #x
#define SETUP_STRING(x) SETUP_STRING_(x)
/* "9.0", as the About box shows it. */
#define SETUP_VERSION_SHOWN SETUP_STRING(SETUP_VERSION_MAJOR) "." SETUP_STRING(SETUP_VERSION_MINOR)
/* "9, 0", as the version resource's strings hold it. */
#define SETUP_VERSION_LISTED SETUP_STRING(SETUP_VERSION_MAJOR) ", " SETUP_STRING(SETUP_VERSION_MINOR)
#define SETUP_TITLE SETUP_TITLE_LEAD SETUP_VERSION_SHOWN

#endif
