// Identifiers of the texts in the language libraries. The values are fixed: settings files store some of
// them, and every language library is built against them.
#pragma once

// The one text that JXVUI.dll carries itself
#define IDS_PRODUCT_TITLE 57344

// Common words
#define IDS_OK 10080
#define IDS_CANCEL 10081
#define IDS_DIALOG_TITLE 10082
#define IDS_DONT_SHOW_AGAIN 10100

// Units and numbers

// Sizes, sources and setting values

// Device errors

// Message boxes

// Questions and notices

// Progress and page-by-page windows

// Frame, panel and tool bar

// Preview pane

// Advanced page

// Image-correction panel

// Basic and guidance pages

// Tone dialogs

// Colour-pattern chooser

// Information window

// Preferences

// Device settings and diagnosis

// Favourites and output sizes

// About and languages
