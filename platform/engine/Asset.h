// Engine-stored assets: designer data loaded from JSON files under assets/ by a per-class loader,
// plus the sprite, font and sound handles found by path.
#pragma once

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <string>

namespace engine {

class Asset : public Object {
public:
    // The asset's path under the assets folder without ".json" ("ReactiveAssets/Energy"): the key
    // that other assets use to refer to it.
    const std::string& AssetPath() const { return assetPath_; }
    // The class name written in the file.
    const std::string& ClassName() const { return className_; }

    // The load hook (the original's enable-on-load): runs after the loader filled the fields.
    virtual void OnLoaded() {}

private:
    friend class AssetDatabase;
    std::string assetPath_;
    std::string className_;
};

// A picture file under assets/ by its path (with extension). Width and height are read from PNG
// headers; other formats report 0 until a renderer loads them.
class Sprite final : public Asset {
public:
    const std::string& FilePath() const { return filePath_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }

    // A sprite made in code: a region of a picture file (or, with an empty path, no picture at
    // all, drawn as a shape of its placeholder colour).
    static sys::Ref<Sprite> Create(std::string name, std::string filePath, Rect rect,
                                   Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) {
        auto s = sys::MakeRef<Sprite>();
        s->SetName(std::move(name));
        s->filePath_ = std::move(filePath);
        s->rect_ = rect;
        s->pivot_ = pivot;
        s->pixelsPerUnit_ = pixelsPerUnit;
        return s;
    }
    // The region of the file in pixels from its bottom-left corner; the whole file when unset.
    Rect TextureRect() const {
        return rect_.width > 0.0f || rect_.height > 0.0f
                   ? rect_
                   : Rect{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    }
    void SetTextureRect(Rect r) { rect_ = r; }
    // Set by a renderer that read the file's real size.
    void SetTextureSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // The pivot as a fraction of the region (0.5, 0.5 is the centre).
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p; }
    // Drawn in place of the picture when there is none (or it cannot be read).
    Color PlaceholderColor() const { return placeholder_; }
    void SetPlaceholderColor(Color c) { placeholder_ = c; }
    // The edges a sliced image keeps at their size while the middle stretches, in pixels of the
    // region: left, bottom, right, top.
    Vector4 Border() const { return border_; }
    void SetBorder(Vector4 border) { border_ = border; }

private:
    friend class AssetDatabase;
    std::string filePath_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerUnit_ = 100.0f;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Color placeholder_ = Color::white();
    Vector4 border_;
};

class Font final : public Asset {
public:
    const std::string& FilePath() const { return filePath_; }

private:
    friend class AssetDatabase;
    std::string filePath_;
};

// A text file by its path (with extension), read whole when loaded: design tables and the like.
class TextAsset final : public Asset {
public:
    const std::string& FilePath() const { return filePath_; }
    const std::string& Text() const { return text_; }

    // A text asset made in code, without a file.
    static sys::Ref<TextAsset> Create(std::string name, std::string text) {
        auto asset = sys::MakeRef<TextAsset>();
        asset->SetName(std::move(name));
        asset->text_ = std::move(text);
        return asset;
    }

private:
    friend class AssetDatabase;
    std::string filePath_;
    std::string text_;
};

// A sound file. The length is read from WAV headers; otherwise it is 0 unless set.
class AudioClip final : public Asset {
public:
    const std::string& FilePath() const { return filePath_; }
    float Length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }

private:
    friend class AssetDatabase;
    std::string filePath_;
    float length_ = 0.0f;
};

} // namespace engine
