#include "services/sharing_manager.h"

#include "core/framework/extension_methods.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "services/local/journal.h"

namespace {

/// A desktop has no share sheet: the text goes to the clipboard, and the request to a journal.
void OpenShareSheet(const std::string& text, const std::string& filePath) {
    Screen::SetClipboard(text);
    AppendToJournal("shares.jsonl",
                    Json::Object({{"title", "Select App To Share With"}, {"text", text}, {"file", filePath}}));
}

}  // namespace

REGISTER_TYPE(SharingManager);

void SharingManager::ShareText(const std::string& shareText) {
    OpenShareSheet(shareText, "");
}

void SharingManager::ShareScreenshotAndText(const std::string& shareText, RenderTexture& renderTexture) {
    const std::string path = Files::DataFolder() + "/" + VelmoorShareScreenshot;
    const bool written = Files::Write(path, EncodePng(ExtentionMethods::ToTexture2D(renderTexture)->ReadPixels()));
    // A failed write leaves the last screenshot in place: sharing that path would send an old picture.
    OpenShareSheet(shareText, written ? path : "");
}
