#pragma once

#include <functional>
#include <string>
#include <vector>

class KM_SO_Module;
struct ContentHoldings;

class Json;

/// What the load names of one text, given by language, without what shows it: tags that the game does not know or
/// that are never closed, placeholders other than those of its English text, and an English text that is empty. Each
/// in the words of its line after "<file>, <key>: ".
std::vector<std::string> TextProblems(const Json& byLanguage);

/// Looks once at every text of a module's text file, in every language it gives, against what the game draws: tags
/// that it does not know or that are never closed, placeholders other than those of the English text, an English
/// text that is empty, and each text that an entry of the module shows that does not fit the widget that shows it,
/// measured in that widget. A key that no entry names is shown nowhere and is not measured.
/// `complain` takes the file, the text's key and what is wrong.
void CheckModuleTexts(const KM_SO_Module& module, const ContentHoldings& holdings,
                      const std::function<void(const std::string&, const std::string&, const std::string&)>& complain);
