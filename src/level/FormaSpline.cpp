/*
 * Inserts control points into the spline, moving an index out of range to the nearer end.
 */
#include "level/FormaSpline.h"

#include <algorithm>

void FormaSpline::InsertPointAt(int index, engine::Vector3 posicion) {
    // With 3 points, index 7 becomes 3 and appends, while -1 becomes 0 and inserts at the front.
    const auto at = puntos_.begin() + std::clamp(index, 0, GetPointCount());
    puntos_.insert(at, Punto{posicion});
}
