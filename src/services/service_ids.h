#pragma once
// The identifiers of the outside services, all in one data file (the
// "services" asset, assets/services.txt): `key = value` lines, '#' comments.
// A line that cannot be read or an unknown key is logged with its line
// number and the built-in value kept.
#include <string>

struct Services;

/// Reads the identifiers over those of `services`; returns the lines refused.
int ParseServiceIds(const std::string& text, Services& services, const std::string& source = "services");
