// Identifiers of controls and commands. A control's tool tip is the text with the same identifier.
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
