/*
 * Milliseconds from the platform counter, time elapsed since a restartable start, and fields of
 * the local date and time.
 */
#pragma once

#include <cstdint>

uint32_t ofGetSystemMs();
void ofRestartElapsedClock();
int ofGetElapsedMs();
float ofGetElapsedSeconds();

int ofGetLocalSecond();
int ofGetLocalMinute();
int ofGetLocalHour();
int ofGetLocalYear();
int ofGetLocalMonth();
int ofGetLocalDayOfMonth();
int ofGetLocalWeekday();
