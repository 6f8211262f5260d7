// A long vertical list of models in a scroll view that keeps live only the cells near the visible
// area: cells are taken from and handed back to the owner's source as the view scrolls, and the
// content is shifted so that changes at the bottom do not move what the player sees. The window of
// live cells is always a run of consecutive models. Update refills in a loop, so a tall viewport
// or very short cells make many cells without deepening the stack.
#pragma once

#include "UI/RecycleScroller/RecyclableScrollRect.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace Kavo::UI {

// Holds the full model list and a window of live cells over it, where cell i shows
// models_[firstIndex_ + i]. Add and Remove edit the list and keep the window matching; Update then
// adds or drops one cell at a time at either end until neither end needs a change. Window tests
// read world positions, so layout is forced after cells change. Models serve as map keys: they
// need an ordering, equality and a default constructor, and must be distinct, because two equal
// ones would share one entry.
template <class TModel, class TCell> class RecycleScroller {
public:
    using CellRef = sys::Ref<TCell>;

    // The callbacks are called without a check, so none may be empty. getCell supplies a cell for
    // a model; onDespawn and then setInactiveAction run when that cell leaves the window.
    RecycleScroller(std::int32_t minMessagesToDisplay, sys::Ref<RecyclableScrollRect> scrollRect,
                    sys::Ref<engine::RectTransform> cellParent, float spacing,
                    std::function<void(const CellRef&)> setActiveAction,
                    std::function<void(const CellRef&)> setInactiveAction,
                    std::function<void(const TModel&, const CellRef&)> presentAction,
                    std::function<void(const TModel&, const CellRef&)> onDespawn,
                    std::function<CellRef(const TModel&)> getCell)
        : minMessagesToDisplay_(minMessagesToDisplay), scrollRect_(std::move(scrollRect)),
          cellParent_(std::move(cellParent)), getCell_(std::move(getCell)),
          onDespawnCell_(std::move(onDespawn)), presentAction_(std::move(presentAction)), spacing_(spacing),
          setActiveAction_(std::move(setActiveAction)), setInactiveAction_(std::move(setInactiveAction)) {}

    const std::vector<TModel>& Models() const { return models_; }
    const std::deque<CellRef>& InstantiatedCells() const { return instantiatedCells_; }
    const std::map<TModel, CellRef>& InstantiatedCellsByModel() const { return instantiatedCellsByModel_; }

    void Add(const TModel& model) {
        models_.push_back(model);
        // A cell is made at once only if the window already ended at the former last model: with
        // 10 models and window 6 to 9, the size is now 11 and 9 + 2 matches. Otherwise the model
        // waits until Update reaches it. The size test comes first because LastIndex needs a cell.
        if (instantiatedCells_.size() >= 2 && LastIndex() + 2 == models_.size()) {
            MakeAtBack(models_.size() - 1);
            ForceLayout();
            if (const auto& content = scrollRect_->Content()) {
                content->SetAnchoredPosition(engine::Vector2{0.0f, 0.0f});
            }
        }
    }

    void Remove(const TModel& model) {
        auto it = std::find(models_.begin(), models_.end(), model);
        if (it == models_.end()) {
            return;
        }
        const auto index = static_cast<std::size_t>(it - models_.begin());
        models_.erase(it);
        if (instantiatedCells_.empty()) {
            return;
        }
        // Later models have moved down one index, so the window start follows: with firstIndex_ 6,
        // removing model 2 makes it 5 and the same cells stay matched.
        if (index < firstIndex_) {
            --firstIndex_;
        } else if (index <= LastIndex() + 1 && instantiatedCellsByModel_.count(model)) {
            // firstIndex_ stays as it is, because the model after the removed one now has its
            // index.
            Release(index - firstIndex_, model);
        }
    }

    // Pass true when positions may be out of date, since the first tests read the layout as it
    // stands. An empty window restarts from the last model. Each pass of the loop makes one
    // change, trying the front before the back, and forces layout so that the next test sees the
    // new positions.
    void Update(bool forceUpdate) {
        if (forceUpdate) {
            ForceLayout();
        }
        if (models_.empty()) {
            return;
        }
        while (true) {
            if (instantiatedCells_.empty()) {
                firstIndex_ = models_.size() - 1;
                MakeAtBack(firstIndex_);
            } else if (!FrontStep() && !BackStep()) {
                return;
            }
            ForceLayout();
        }
    }

    // Looks at two opposite corners only, the lower left (0) and the upper right (2); both must
    // lie outside the view.
    bool IsInstanceFullyOutOfFrame(const CellRef& cell) const {
        const auto corners = RectOf(cell)->GetWorldCorners();
        const auto view = Bounds(scrollRect_->ViewRectangle()->GetWorldCorners());
        return !Inside(view, corners[0]) && !Inside(view, corners[2]);
    }
    bool IsFirstInstanceFullyOutOfFrame() const {
        return !instantiatedCells_.empty() && IsInstanceFullyOutOfFrame(instantiatedCells_.front());
    }
    bool IsInstanceFullyInFrame(const CellRef& cell) const {
        const auto corners = RectOf(cell)->GetWorldCorners();
        const auto view = Bounds(scrollRect_->ViewRectangle()->GetWorldCorners());
        return Inside(view, corners[0]) && Inside(view, corners[2]);
    }

private:
    struct Box {
        float xMin, yMin, xMax, yMax;
    };
    static Box Bounds(const std::array<engine::Vector3, 4>& c) {
        return {c[0].x, c[0].y, c[0].x + (c[2].x - c[0].x), c[0].y + (c[2].y - c[0].y)};
    }
    // The upper bounds are exclusive: with xMax 100, a point at x = 100 is outside. A cell whose
    // right or top edge lies exactly on the view's edge is therefore not fully in frame.
    static bool Inside(const Box& b, const engine::Vector3& p) {
        return b.xMin <= p.x && p.x < b.xMax && b.yMin <= p.y && p.y < b.yMax;
    }
    // Cells must have a RectTransform, as the callers use the result directly.
    static sys::Ref<engine::RectTransform> RectOf(const CellRef& cell) {
        return std::dynamic_pointer_cast<engine::RectTransform>(cell->GetTransform());
    }
    // Needs at least one cell, since the unsigned subtraction would wrap for an empty window at
    // index 0. With firstIndex_ 6 and 4 cells it gives 9.
    std::size_t LastIndex() const { return firstIndex_ + instantiatedCells_.size() - 1; }
    static void ForceLayout() { engine::Canvas::ForceUpdateCanvases(); }

    // The cell is parented and activated before presentAction fills it. Both maps are updated
    // here, but the caller must still put the cell in the deque at the matching place.
    CellRef Make(const TModel& model) {
        CellRef cell = getCell_(model);
        cell->GetTransform()->SetParent(cellParent_, false);
        setActiveAction_(cell);
        presentAction_(model, cell);
        instantiatedCellsByModel_[model] = cell;
        modelsByInstantiatedCells_[cell.get()] = model;
        return cell;
    }
    // The index must directly follow the window, or equal firstIndex_ when the window is empty, to
    // keep the run consecutive. Sibling order mirrors deque order.
    void MakeAtBack(std::size_t index) {
        CellRef cell = Make(models_[index]);
        cell->GetTransform()->SetAsLastSibling();
        instantiatedCells_.push_back(std::move(cell));
    }
    // The local reference keeps the cell alive through the callbacks, which run after it has left
    // the deque and both maps. firstIndex_ is left alone, so a caller dropping the front cell must
    // advance it.
    void Release(std::size_t windowIndex, const TModel& model) {
        CellRef cell = instantiatedCells_[windowIndex];
        instantiatedCells_.erase(instantiatedCells_.begin() + static_cast<std::ptrdiff_t>(windowIndex));
        instantiatedCellsByModel_.erase(model);
        modelsByInstantiatedCells_.erase(cell.get());
        onDespawnCell_(model, cell);
        setInactiveAction_(cell);
    }

    // Adding tests the first cell and dropping tests the second. After an add these are the same
    // cell, so a step is not undone by the next one as long as that cell stays in place. The
    // content is not shifted here, unlike in BackStep.
    bool FrontStep() {
        if (firstIndex_ > 0 && IsInstanceFullyInFrame(instantiatedCells_.front())) {
            --firstIndex_;
            CellRef cell = Make(models_[firstIndex_]);
            cell->GetTransform()->SetAsFirstSibling();
            instantiatedCells_.push_front(std::move(cell));
            return true;
        }
        // The window is not trimmed while it holds fewer than minMessagesToDisplay_ cells, and one
        // cell always remains.
        if (static_cast<std::int64_t>(instantiatedCells_.size()) >= minMessagesToDisplay_ &&
            instantiatedCells_.size() >= 2 && !IsInstanceFullyInFrame(instantiatedCells_[1])) {
            Release(0, models_[firstIndex_]);
            ++firstIndex_;
            return true;
        }
        return false;
    }

    // Mirrors FrontStep at the end of the list, and shifts the content by the height gained or
    // lost there so that the remaining cells keep their place on screen.
    bool BackStep() {
        const std::size_t last = LastIndex();
        if (last + 1 < models_.size() && IsInstanceFullyInFrame(instantiatedCells_.back())) {
            MakeAtBack(last + 1);
            // The new cell's preferred height is only dependable after a layout pass.
            ForceLayout();
            const float height =
                engine::LayoutUtility::GetPreferredHeight(*RectOf(instantiatedCells_.back()));
            // A cell 80 high with spacing 10 shifts the content by -90; dropping it below shifts
            // by +90.
            scrollRect_->ChangeAnchoredPosition(engine::Vector2{0.0f, -(height + spacing_)});
            return true;
        }
        const std::size_t count = instantiatedCells_.size();
        if (static_cast<std::int64_t>(count) >= minMessagesToDisplay_ && count >= 2 &&
            !IsInstanceFullyInFrame(instantiatedCells_[count - 2])) {
            // Read before Release, which takes the cell out of the window and hands it to the
            // callbacks.
            const float height = RectOf(instantiatedCells_.back())->Height();
            Release(count - 1, models_[last]);
            scrollRect_->ChangeAnchoredPosition(engine::Vector2{0.0f, height + spacing_});
            return true;
        }
        return false;
    }

    // A lower limit for trimming only: Update does not add cells just to reach it.
    std::int32_t minMessagesToDisplay_;
    sys::Ref<RecyclableScrollRect> scrollRect_;
    sys::Ref<engine::RectTransform> cellParent_;
    std::function<CellRef(const TModel&)> getCell_;
    std::function<void(const TModel&, const CellRef&)> onDespawnCell_;
    std::function<void(const TModel&, const CellRef&)> presentAction_;
    float spacing_;
    std::function<void(const CellRef&)> setActiveAction_;
    std::function<void(const CellRef&)> setInactiveAction_;
    std::vector<TModel> models_;
    std::deque<CellRef> instantiatedCells_;
    // The model index of the window's first cell.
    std::size_t firstIndex_ = 0;
    std::map<TModel, CellRef> instantiatedCellsByModel_;
    // The keys do not own their cells; Release erases an entry together with its cell.
    std::map<const TCell*, TModel> modelsByInstantiatedCells_;
};

} // namespace Kavo::UI
