/*
 * Drives the program frame by frame. Run measures the time and calls Frame, which takes input,
 * runs the fixed steps, then Start, Update, routines and LateUpdate, lets the scenes finish the
 * frame and draws. Behaviours are gathered anew from the scene trees, so switching a node off
 * takes its whole subtree out of updates, drawing and hit testing alike. Hit testing follows the
 * drawing order in reverse, so that the topmost thing under the pointer gets the press.
 */
#include "engine/app/App.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace quillmere {

App::App(Backend& backend, AppOptions options) : backend_(backend), options_(options) {
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    scenes_ = std::make_unique<SceneManager>(this, this);
}

App::~App() {
    // Scenes go first: their behaviours may still talk to the app while they are destroyed.
    scenes_.reset();
}

// Parents come before their children, which sets the order of calls within a pass.
void App::CollectBehaviours(Node& node, std::vector<Behaviour*>& out) {
    if (!node.activeSelf() || node.IsDestroyed()) return;
    for (auto& b : node.behaviours())
        if (b->enabled()) out.push_back(b.get());
    for (size_t i = 0; i < node.children().size(); ++i) CollectBehaviours(*node.children()[i], out);
}

void App::Frame(float dt) {
    dt = std::max(0.f, dt);
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    longestFrame_ = std::max(longestFrame_, dt);
    time_.unscaledTime += dt;
    // The cap limits game time only; unscaled time keeps the true length. With a cap of 0.1 and a
    // time scale of 2, a frame of 0.5 advances game time by 0.2 and unscaled time by 0.5.
    const float capped = std::min(dt, options_.maxDeltaTime);
    time_.deltaTime = capped * time_.timeScale;
    time_.time += time_.deltaTime;

    // Input.
    std::vector<InputEvent> events;
    backend_.PollEvents(events);
    events.insert(events.end(), injected_.begin(), injected_.end());
    injected_.clear();
    for (auto& e : events) Dispatch(e);

    // Fixed steps, in scaled time.
    accumulator_ += time_.deltaTime;
    const double maxAcc = options_.fixedDeltaTime * options_.maxFixedStepsPerFrame;
    // Time beyond the step limit is dropped, so one slow frame cannot build up a debt of steps
    // that slows the following ones too.
    if (accumulator_ > maxAcc) accumulator_ = maxAcc;
    // The remainder carries over: steps of 0.02 in a frame of 0.05 run twice and leave 0.01. The
    // small tolerance keeps rounding from delaying a step that is due, and the check for a
    // positive step prevents an endless loop.
    while (accumulator_ + 1e-9 >= options_.fixedDeltaTime && options_.fixedDeltaTime > 0) {
        accumulator_ -= options_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Gathered again for each step, since the step before may have changed the trees.
        frameList_.clear();
        scenes_->ForEachRoot([&](Node& root) { CollectBehaviours(root, frameList_); });
        for (Behaviour* b : frameList_)
            if (b->IsActiveAndEnabled() && b->started_) b->FixedUpdate();
        time_.inFixedStep = false;
    }

    // Start and Update.
    frameList_.clear();
    scenes_->ForEachRoot([&](Node& root) { CollectBehaviours(root, frameList_); });
    // The passes below share this snapshot, and each checks the behaviour again because an earlier
    // call may have switched it off. The list holds raw pointers, so a node destroyed during a
    // pass has to stay allocated until the passes are over.
    auto list = frameList_;
    StartNew(list);
    for (Behaviour* b : list)
        if (b->IsActiveAndEnabled() && b->started_) b->Update();
    // Routines resume after Update, like waits in any frame loop.
    for (Behaviour* b : list)
        if (b->IsActiveAndEnabled() && b->routines_.RunningCount() > 0) b->routines_.Tick();
    for (Behaviour* b : list)
        if (b->IsActiveAndEnabled() && b->started_) b->LateUpdate();

    scenes_->EndOfFrame();
    if (options_.drawEveryFrame) Draw(false);
}

void App::StartNew(const std::vector<Behaviour*>& list) {
    for (Behaviour* b : list) {
        if (!b->IsActiveAndEnabled() || b->started_) continue;
        // Marked before the call, so no later scan starts it twice.
        b->started_ = true;
        b->Start();
    }
    // What those Starts made starts in this frame too (a scene's starter building its first
    // panel), so the very first frame drawn already shows it; it updates from the next frame.
    for (int round = 0; round < 4; ++round) {
        std::vector<Behaviour*> more;
        scenes_->ForEachRoot([&](Node& root) { CollectBehaviours(root, more); });
        bool any = false;
        for (Behaviour* b : more) {
            if (!b->IsActiveAndEnabled() || b->started_) continue;
            b->started_ = true;
            b->Start();
            any = true;
        }
        if (!any) break;
    }
}

int App::Run() {
    double last = backend_.Seconds();
    while (!quit_) {
        double now = backend_.Seconds();
        float dt;
        if (backend_.VirtualTime()) {
            // Virtual time advances by a fixed step and never sleeps, so frame times do not depend
            // on the machine's speed.
            dt = options_.virtualFrameStep;
        } else {
            dt = static_cast<float>(now - last);
            last = now;
        }
        Frame(dt);
        if (!backend_.VirtualTime() && options_.targetFrameRate > 0) {
            double frame = 1.0 / options_.targetFrameRate;
            double spent = backend_.Seconds() - now;
            // Sleeps only for what is left: at 50 frames a second, a frame that took 0.005 waits
            // 0.015. The sleep counts towards the next `dt`, which is measured from loop start to
            // loop start.
            if (spent < frame) backend_.SleepSeconds(frame - spent);
        }
    }
    return 0;
}

// Listeners are told once, however often this is called. The loop ends only after the current
// frame has run to its end.
void App::Quit() {
    if (!quitSignalled_) {
        quitSignalled_ = true;
        applicationQuit.Emit();
    }
    quit_ = true;
}

void App::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before the signal, so a listener that asks for the same state again returns at once.
    paused_ = paused;
    applicationPause.Emit(paused);
}

// A node draws itself first and its children over it. The clip covers the children only, and its
// push and pop must stay paired.
void App::DrawUi(Node& node, Renderer& r) {
    if (!node.activeSelf() || node.IsDestroyed()) return;
    for (auto& b : node.behaviours())
        if (b->enabled() && b->IsDrawable()) b->Draw(r);
    if (node.clipChildren) r.PushClip(node.WorldRect());
    for (size_t i = 0; i < node.children().size(); ++i) DrawUi(*node.children()[i], r);
    if (node.clipChildren) r.PopClip();
}

void App::Render() { Draw(true); }

void App::Draw(bool always) {
    // The frame is recorded first (cheap: no pixels) and drawn only when it differs from the
    // one on screen, so a still screen costs almost nothing.
    recorder_.Begin(renderer());
    RecordFrame(recorder_);
    const bool redraw = backend_.TakeRedrawRequest();  // asked every frame: a window event is not kept waiting
    if (!always && !redraw && !changed_ && recorder_.SameAsPrevious()) {
        recorder_.Keep();
        return;
    }
    // A window event, a picture that settled, a change the draws do not show, or a screenshot:
    // the whole frame. Otherwise only the regions whose draws changed, where the backend keeps
    // the last frame's pixels.
    if (always || redraw || changed_) recorder_.Replay();
    else recorder_.ReplayChanged();
    changed_ = false;
    if (recorder_.DrewWholeFrame()) backend_.Present();
    else backend_.PresentRegions(recorder_.regions());
    // Counts frames that reached the screen; those kept unchanged return earlier.
    framesDrawn_++;
}

void App::RecordFrame(Renderer& r) {
    Scene* cur = scenes_->current();
    r.BeginFrame(cur ? cur->camera().background : Color{0, 0, 0, 255});
    // World: every drawable, by sorting order, then tree order.
    struct Item {
        int order;
        size_t seq;
        Behaviour* b;
    };
    std::vector<Item> items;
    size_t seq = 0;
    std::function<void(Node&)> collect = [&](Node& n) {
        if (!n.activeSelf() || n.IsDestroyed()) return;
        for (auto& b : n.behaviours())
            if (b->enabled() && b->IsDrawable()) items.push_back({n.sortingOrder, seq++, b.get()});
        for (size_t i = 0; i < n.children().size(); ++i) collect(*n.children()[i]);
    };
    // The persistent world is gathered first, and the stable sort keeps that order among equals,
    // so the current scene covers it at the same sorting order. The interface follows without
    // sorting, with the persistent one on top.
    collect(scenes_->persistent().world());
    if (cur) collect(cur->world());
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (auto& it : items) it.b->Draw(r);
    if (cur) DrawUi(cur->ui(), r);
    DrawUi(scenes_->persistent().ui(), r);
    r.EndFrame();
}

Behaviour* App::HitTestUi(Node& node, Vec2 p, Node** hitNode) {
    if (!node.activeSelf() || node.IsDestroyed()) return nullptr;
    const bool inside = node.WorldRect().Contains(p);
    // Children may reach outside a node that does not clip, so they are tested even when the point
    // misses the parent. They go last to first and before the node itself, because the later ones
    // are drawn on top.
    if (!node.clipChildren || inside) {
        for (size_t i = node.children().size(); i-- > 0;)
            if (Behaviour* b = HitTestUi(*node.children()[i], p, hitNode)) return b;
    }
    if (inside) {
        for (auto& b : node.behaviours())
            if (b->enabled() && b->WantsPointer()) {
                *hitNode = &node;
                return b.get();
            }
    }
    return nullptr;
}

Behaviour* App::HitTest(Vec2 canvas, Node** hitNode) {
    Scene* cur = scenes_->current();
    if (Behaviour* b = HitTestUi(scenes_->persistent().ui(), canvas, hitNode)) return b;
    if (cur)
        if (Behaviour* b = HitTestUi(cur->ui(), canvas, hitNode)) return b;
    // World hit areas: topmost sorting order first.
    if (!cur) return nullptr;
    Behaviour* best = nullptr;
    int bestOrder = INT32_MIN;
    std::function<void(Node&)> walk = [&](Node& n) {
        if (!n.activeSelf() || n.IsDestroyed()) return;
        for (auto& b : n.behaviours())
            if (b->enabled() && b->WantsPointer() && CanvasRectOf(n).Contains(canvas) && n.sortingOrder >= bestOrder) {
                best = b.get();
                bestOrder = n.sortingOrder;
                *hitNode = &n;
            }
        for (size_t i = 0; i < n.children().size(); ++i) walk(*n.children()[i]);
    };
    walk(cur->world());
    return best;
}

void App::RouteScroll(Vec2 canvas, float dy) {
    Node* hit = nullptr;
    HitTest(canvas, &hit);
    // Climbs from the node under the pointer to the nearest ancestor that wants scrolling, so the
    // wheel also works over a button inside a list.
    for (Node* n = hit; n; n = n->parent()) {
        for (auto& b : n->behaviours()) {
            if (b->enabled() && b->WantsScroll()) {
                b->OnScroll(dy);
                return;
            }
        }
    }
}

// A press picks the target and the pointer remembers it, so drags and the release go to that same
// target even outside its area. `overTarget` tells it whether the pointer is still over it.
void App::Dispatch(const InputEvent& e) {
    Scene* cur = scenes_->current();
    auto makeEvent = [&](const Input::Pointer& p, Vec2 delta) {
        PointerEvent pe;
        pe.pointerId = p.id;
        pe.canvas = p.pos;
        pe.pressCanvas = p.pressPos;
        pe.delta = delta;
        pe.world = cur ? cur->camera().CanvasToWorld(p.pos, {1920, 1080}) : p.pos;
        pe.overTarget = p.targetNode && !p.targetNode->IsDestroyed() && CanvasRectOf(*p.targetNode).Contains(p.pos);
        return pe;
    };
    auto targetAlive = [](const Input::Pointer& p) {
        return p.target && p.targetNode && !p.targetNode->IsDestroyed() && p.target->IsActiveAndEnabled();
    };
    switch (e.type) {
        case InputEvent::Type::PointerDown: {
            focus_.PointerUsed();
            auto& p = input_.AddPointer(e.pointerId, e.canvas);
            Node* hit = nullptr;
            p.target = HitTest(e.canvas, &hit);
            p.targetNode = hit;
            // Focus is dropped before the press is delivered, so the pressed behaviour can take it
            // in its own handler.
            if (input_.focused && input_.focused != p.target) input_.focused = nullptr;
            if (p.target) p.target->OnPointerDown(makeEvent(p, {}));
            break;
        }
        case InputEvent::Type::PointerMove: {
            auto* p = input_.FindPointer(e.pointerId);
            if (!p) break;
            Vec2 delta = e.canvas - p->pos;
            p->pos = e.canvas;
            if (targetAlive(*p)) p->target->OnPointerDrag(makeEvent(*p, delta));
            break;
        }
        case InputEvent::Type::PointerUp: {
            auto* p = input_.FindPointer(e.pointerId);
            if (!p) break;
            p->pos = e.canvas;
            if (targetAlive(*p)) p->target->OnPointerUp(makeEvent(*p, {}));
            // Removed even when the target is gone, so the pointer does not linger after the
            // release.
            input_.RemovePointer(e.pointerId);
            break;
        }
        case InputEvent::Type::Wheel: RouteScroll(e.canvas, e.wheel); break;
        case InputEvent::Type::KeyDown:
            input_.SetHeld(e.key, true);
            // An active focused behaviour gets the key instead of the focus navigation;
            // `keyPressed` is sent in either case.
            if (input_.focused && input_.focused->IsActiveAndEnabled()) input_.focused->OnKey(static_cast<int>(e.key));
            else focus_.OnKey(*this, e.key);
            input_.keyPressed.Emit(e.key);
            break;
        case InputEvent::Type::KeyUp: input_.SetHeld(e.key, false); break;
        case InputEvent::Type::Text:
            if (input_.focused && input_.focused->IsActiveAndEnabled()) input_.focused->OnTextInput(e.text);
            break;
        case InputEvent::Type::Quit: Quit(); break;
        case InputEvent::Type::Pause: SetPaused(true); break;
        case InputEvent::Type::Resume: SetPaused(false); break;
    }
}

}  // namespace quillmere
