#pragma once

// The names and grades that many screens share.

constexpr int kFameGrades = 8;
constexpr int kPartyConcepts = 6;

const char* getMusicTypeName(int type);
const char* getPartyConceptName(int partyConcept);

int getFameGrade(int fame);
const char* getFameGradeName(int grade);
// The fame at which the next grade begins; 1 for the highest grade.
int getFameGradeMax(int grade);
