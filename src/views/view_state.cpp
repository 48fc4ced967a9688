/*
 * Owns the one viewState and can rebuild it in place.
 */
#include "views/view_state.h"

#include <memory>

ViewState viewState;

void ResetViewState() {
    std::destroy_at(&viewState);
    std::construct_at(&viewState);
}
