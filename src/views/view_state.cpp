#include "views/view_state.h"

ViewState viewState;
