#pragma once

#include <string>

namespace game {

/// A post's body in the store's bracket markup, as rich text.
std::string RichTextFromStoreMarkup(std::string body);
/// A post's body in HTML, as rich text.
std::string RichTextFromHtml(std::string body);
/// The address in the last picture block of the store's markup; empty when there is none.
std::string LastPictureIn(const std::string& storeMarkup);

} // namespace game
