/* Resource and control numbers, shared by the resource script and the code. Plain #defines only:
   the resource compiler reads this file too. */
#ifndef SETUP_RESOURCE_H
#define SETUP_RESOURCE_H

#define IDD_ABOUTBOX        100
#define IDS_ABOUTBOX        101
#define IDD_SETUP_DIALOG    102
#define IDR_MAINFRAME       128
#define IDB_SIDE_PICTURE    213
#define IDB_FIRST_STRIP     664   /* strips 664 to 748, no 672 */
#define IDB_LAST_STRIP      748

#define IDC_MESSAGE_LABEL   1000
#define IDC_FOLDER_LABEL    1001
#define IDC_REQUIRED_LABEL  1002
#define IDC_AVAILABLE_LABEL 1003
#define IDC_FOLDER_VALUE    1004
#define IDC_WEB_ADDRESS     1005
#define IDC_SIDE_PICTURE    1006
#define IDC_ABOUT_BUTTON    1007
#define IDC_GAMES_LABEL     1008

/* The About box's controls; nothing refers to them but the placement table. */
#define IDC_ABOUT_ICON      1100
#define IDC_ABOUT_TITLE     1101
#define IDC_ABOUT_NOTICE1   1102
#define IDC_ABOUT_NOTICE2   1103

#define IDM_ABOUTBOX        0x0010

#endif
