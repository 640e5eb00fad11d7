/*
 * Looks up rows of the Form1 control table by name or by id with a linear scan. The first matching
 * row wins, a miss gives nullptr, and Form1ControlId turns that miss into id 0.
 */
#include "app/form_layouts.h"

namespace lumivex {

const ControlLayout* FindForm1Control(std::string_view name) {
    for (const ControlLayout& control : kForm1Controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

const ControlLayout* FindForm1ControlById(int id) {
    for (const ControlLayout& control : kForm1Controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

int Form1ControlId(std::string_view name) {
    const ControlLayout* control = FindForm1Control(name);
    return control != nullptr ? control->id : 0;
}

}  // namespace lumivex
