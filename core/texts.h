#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tensora::Texts {

// The windows' translation of a core text: its context and source text (UTF-8) to the text to show.
using Translator = std::string (*)(const char* context, const char* source);

// Every core text from now on goes through `translator`; nullptr restores the source texts.
void SetTranslator(Translator translator);
// The source text as the installed translator gives it, or as it stands without one.
std::string Translate(const char* context, const char* source);

// The text with each "%1" … "%9" replaced by the value it numbers, in any order and in one pass, so that a value
// holding "%2" stays as it is; a placeholder without a value stays too. A text with values is translated as one
// entry with its placeholders, and filled afterwards.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace tensora::Texts

// A core text in the source language (Russian), translated when a translator is installed. lupdate reads it as
// QT_TRANSLATE_NOOP, so both arguments are string literals; the empty literal before each makes the compiler
// refuse anything else.
#define TENSORA_TR(context, text) ::tensora::Texts::Translate("" context, "" text)
