// Unicode's invisible direction marks, in UTF-8, for the right-to-left languages. Not every control reads from
// right to left, and Wine's never do, so a text whose order depends on that says it itself.
#pragma once

#define RLE "\342\200\253" // Opens a line with Latin letters or numbers: it runs from right to left.
#define RLM "\342\200\217" // After closing punctuation, which would otherwise go to the wrong end.
#define LRM "\342\200\216" // Before a sign or bracket that belongs to the Latin text after it.
