/*
 * Turns a text's settings into measured and aligned layouts, computed only when something reads
 * them. Setters that go through TextChanged drop the parsed runs and the three cached layouts and
 * ask for a layout rebuild. Readers build a LayoutKey from the current settings and pass it to
 * Measured, which gets the runs from CachedRuns and lays them out again only if the key differs or
 * the cache was dropped.
 */
#include "engine/ui/Text.h"

#include "engine/GameObject.h"

namespace engine {

namespace {

// Sets `field`; false when it already held `value`.
template <class T> bool Assign(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

} // namespace

void Text::TextChanged() {
    // LayoutKey holds neither the text nor the rich-text flag, so a change of either reaches the
    // cached layouts only through these flags.
    runsValid_ = false;
    preferredWidth_.valid = false;
    preferredHeight_.valid = false;
    inRect_.valid = false;
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void Text::SetSettings(const TextSettings& settings) {
    if (!(settings == settings_)) {
        settings_ = settings;
        TextChanged();
    }
}

void Text::SetText(std::string text) {
    if (Assign(settings_.text, std::move(text))) {
        TextChanged();
    }
}

void Text::SetFont(sys::Ref<Font> f) {
    if (Assign(settings_.font, std::move(f))) {
        TextChanged();
    }
}

void Text::SetFontSize(float s) {
    if (Assign(settings_.fontSize, std::move(s))) {
        TextChanged();
    }
}

void Text::SetWordWrapping(bool v) {
    if (Assign(settings_.wordWrapping, std::move(v))) {
        TextChanged();
    }
}

void Text::SetRichTextEnabled(bool v) {
    if (Assign(settings_.richText, std::move(v))) {
        TextChanged();
    }
}

void Text::SetLineSpacing(float v) {
    if (Assign(settings_.lineSpacing, std::move(v))) {
        TextChanged();
    }
}

std::string Text::GetParsedText() const {
    return settings_.richText ? RichText::StripTags(settings_.text) : settings_.text;
}

const std::vector<TextRun>& Text::CachedRuns() const {
    const Color base = GetColor();
    // The base colour is parsed into the runs, so a colour change is noticed here, at the next
    // read. It drops the layouts too, as they were made from the old runs.
    if (!runsValid_ || !(runsColor_.r == base.r && runsColor_.g == base.g && runsColor_.b == base.b &&
                         runsColor_.a == base.a)) {
        runs_ = RichText::Parse(settings_.text, base, settings_.richText);
        runsColor_ = base;
        runsValid_ = true;
        preferredWidth_.valid = false;
        preferredHeight_.valid = false;
        inRect_.valid = false;
    }
    return runs_;
}

std::vector<TextRun> Text::Runs() const {
    return CachedRuns();
}

const TextLayoutResult& Text::Measured(CachedLayout& cache, const LayoutKey& key, bool align) const {
    // Must come before the validity test: after a colour change CachedRuns clears cache.valid, and
    // testing first would return the layout of the old runs.
    const auto& runs = CachedRuns();
    if (cache.valid && cache.key == key) {
        return cache.result;
    }
    TextLayoutSettings s;
    s.fontSize = key.fontSize;
    s.font = key.font;
    s.wrap = key.wrap;
    s.wrapWidth = key.wrapWidth;
    s.lineSpacing = key.lineSpacing;
    cache.result = TextLayout::Layout(runs, s);
    if (align) {
        TextLayout::Align(cache.result, key.size, key.alignment, key.fontSize, key.font);
    }
    cache.key = key;
    cache.valid = true;
    // One counter serves all Text objects and its first stamp is 1, so different layouts get
    // different stamps and 0 means nothing has been laid out yet.
    static std::uint64_t layouts = 0;
    cache.stamp = ++layouts;
    return cache.result;
}

const TextLayoutResult& Text::LayoutInRect() const {
    const GameObject* go = Owner();
    const RectTransform* rt = go ? AsRectTransform(go->GetTransform().get()) : nullptr;
    return LayoutInRect(rt ? rt->Size() : Vector2{});
}

const TextLayoutResult& Text::LayoutInRect(Vector2 size) const {
    LayoutKey key;
    key.fontSize = settings_.fontSize;
    key.font = settings_.font.get();
    key.wrap = settings_.wordWrapping;
    key.wrapWidth = size.x;
    key.lineSpacing = settings_.lineSpacing;
    key.size = size;
    key.alignment = settings_.alignment;
    key.metrics = TextMetrics::Generation();
    return Measured(inRect_, key, true);
}

float Text::PreferredWidth() const {
    LayoutKey key;
    key.fontSize = settings_.fontSize;
    key.font = settings_.font.get();
    // wrapWidth and size stay 0 in this key, so widening the rectangle from 200 to 300 keeps the
    // cached width, while PreferredHeight, keyed by the width, measures again.
    key.wrap = false;
    key.lineSpacing = settings_.lineSpacing;
    key.metrics = TextMetrics::Generation();
    return Measured(preferredWidth_, key, false).width;
}

float Text::PreferredHeight() const {
    auto rt = GetRectTransform();
    LayoutKey key;
    key.fontSize = settings_.fontSize;
    key.font = settings_.font.get();
    key.wrap = settings_.wordWrapping;
    key.wrapWidth = rt ? rt->Width() : 0.0f;
    key.lineSpacing = settings_.lineSpacing;
    key.metrics = TextMetrics::Generation();
    return Measured(preferredHeight_, key, false).height;
}

} // namespace engine
