// Identifiers of the dialog templates.
#pragma once

// Questions and notices
#define IDD_ASK_TEMPLATE 1000
#define IDD_ASK_AUTO_CLOSE 2494
#define IDD_ASK_MANUAL 1917
#define IDD_ASK_MULTI_PAGE 1916
#define IDD_ASK_GUTTER_SHADOW 2496

// Progress and page-by-page windows
#define IDD_PROGRESS 2130
#define IDD_SCAN_NEXT_PAGE 1915
#define IDD_SCAN_RESULT 2477
#define IDD_WAIT_MESSAGE 1914

// Frame, panel and tool bar
#define IDD_MAIN_PAGE 1910
#define IDD_MAIN_TOOL 2474

// Preview pane
#define IDD_MAIN_VIEW 2354

// Advanced page
#define IDD_PAGE_ADVANCED 2353

// Image-correction panel
#define IDD_CORRECTION_PANEL 2358

// Basic and guidance pages
#define IDD_PAGE_BASIC 2352
#define IDD_PAGE_GUIDANCE 2284

// Tone dialogs
#define IDD_BRIGHTNESS_CONTRAST 1500
#define IDD_COLOR_BALANCE 1908
#define IDD_TONE_CURVE 1800
#define IDD_FINAL_REVIEW 1900
#define IDD_LEVELS 1700
#define IDD_THRESHOLD 2625

// Colour-pattern chooser
#define IDD_COLOR_PATTERN 1909

// Information window
#define IDD_INFORMATION 2526

// Preferences
#define IDD_PREFERENCES 1912
#define IDD_PREFERENCE_SCANNER 2342
#define IDD_PREFERENCE_PREVIEW 2340
#define IDD_PREFERENCE_SCAN 2341
#define IDD_PREFERENCE_COLOR 2343
#define IDD_DIAGNOSTIC 2112

// Device settings and diagnosis
#define IDD_SILENT_SETTING 1913
#define IDD_AUTO_POWER_SETTING 1918
#define IDD_OPEN_SIDE_SETTING 2503

// Favourites and output sizes
#define IDD_FAVORITES 1905
#define IDD_TONE_FAVORITES 1907
#define IDD_OUTPUT_SIZES 2524
#define IDD_OUTPUT_SIZES_BASIC 1904

// About and languages
#define IDD_ABOUT 2100
