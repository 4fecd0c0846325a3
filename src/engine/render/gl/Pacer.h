#pragma once

namespace engine::gl {

/// Hands drawing to the driver a few thousand triangles at a time, and keeps it from falling far behind.
///
/// The software driver sorts the triangles of each flush into tiles on the calling thread and paints them on its
/// others, and holds what it has sorted until it has been painted. On a busy machine the painting lags, and flush after
/// flush would pile up in memory; so each flush first waits until the one before it has been painted. The sorting of
/// the next still goes on beside the painting of the last.
class Pacer {
public:
    /// With a context current. A graphics card's driver is only flushed.
    Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;
    ~Pacer();

    /// After a draw of so many triangles.
    void Drawn(int triangles);

private:
    /// Fewer would cost more in flushes than they save; many more hold tens of megabytes at once.
    static constexpr int kTrianglesPerFlush = 4000;

    bool waits;
    int unflushed = 0;
    /// The fence after the last flush, if it may not have been passed yet.
    void* painting = nullptr;
};

} // namespace engine::gl
