// Identifiers of the dialog templates.
#pragma once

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
