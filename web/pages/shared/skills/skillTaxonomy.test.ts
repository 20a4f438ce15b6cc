// The taxonomy's shape, its keys and descriptions, and the labels every locale gives it.
import { describe, expect, it } from "vitest";
import { locales, translatorFor } from "../../../i18n";
import { tables } from "../../../i18n/tables";
import { SKILL_DESCRIPTIONS } from "./skillDescriptions";
import { baseSkillKey, skillKeys, skillKeysFor } from "./skillKeys";
import { skillLabelsFor } from "./skillLabels";
import { SKILL_CATEGORIES } from "./skillTaxonomy";

const entries = SKILL_CATEGORIES.flatMap((category) => category.children);
const distinct = [...new Set(entries)];

describe("the skill taxonomy", () => {
  it("holds 20 categories with 287 entries of 277 distinct skills", () => {
    expect(SKILL_CATEGORIES).toHaveLength(20);
    expect(entries).toHaveLength(287);
    expect(distinct).toHaveLength(277);
  });

  it("repeats exactly the ten names that stand in two categories, each once", () => {
    const repeated = distinct.filter((name) => entries.filter((entry) => entry === name).length > 1);
    expect(repeated.sort()).toEqual(
      [
        "Flexibility", "Resilience", "Writing", "Craftsmanship", "Improvisation",
        "Negotiation", "Networking", "Mentoring", "Budgeting", "Time Management",
      ].sort(),
    );
    expect(repeated.every((name) => entries.filter((entry) => entry === name).length === 2)).toBe(true);
    for (const category of SKILL_CATEGORIES) expect(new Set(category.children).size).toBe(category.children.length);
  });

  it("gives every distinct skill its own key and a real sentence", () => {
    expect(skillKeys.size).toBe(277);
    expect(new Set(skillKeys.values()).size).toBe(277);
    expect(Object.keys(SKILL_DESCRIPTIONS).sort()).toEqual([...distinct].sort());
    for (const sentence of Object.values(SKILL_DESCRIPTIONS)) expect(sentence).toMatch(/^[A-Z].{20,}\.$/);
    expect(SKILL_DESCRIPTIONS.Strength).toBe(
      "The ability to exert force against resistance, foundational to most physical activities and injury prevention.",
    );
  });

  it.each([
    ["Strength", "skill_strength"],
    ["Exercise & Fitness", "skill_exercise_fitness"],
    ["Self-Awareness", "skill_self_awareness"],
    ["AI Understanding", "skill_ai_understanding"],
    ["Non-verbal Communication", "skill_non_verbal_communication"],
    ["  --Odd  Name!! ", "skill_odd_name"],
  ])("keys %j as %s", (name, key) => {
    expect(baseSkillKey(name)).toBe(key);
  });

  it("numbers a key that another name already took, and keeps a repeated name's first key", () => {
    const keys = skillKeysFor(["Self Care", "Self-Care", "Self Care", "Self—Care"]);
    expect([...keys.entries()]).toEqual([
      ["Self Care", "skill_self_care"],
      ["Self-Care", "skill_self_care_2"],
      ["Self—Care", "skill_self_care_3"],
    ]);
  });

  it.each(locales)("has a label for every category and skill in %s", (locale) => {
    const labels = tables[locale].skills as Record<string, unknown>;
    const keys = [...SKILL_CATEGORIES.map((category) => category.key), ...skillKeys.values()];
    expect(Object.keys(labels).sort()).toEqual(keys.sort());
    for (const key of keys) expect(labels[key]).toEqual(expect.stringMatching(/\S/));
  });
});

describe("skill and category labels", () => {
  it("translate names of the taxonomy and show any other name as it is", () => {
    const { skillLabel, categoryLabel } = skillLabelsFor(translatorFor("de", "skills"));
    expect(skillLabel("Strength")).toBe("Kraft");
    expect(categoryLabel("Survival & Wilderness")).toBe("Überleben & Wildnis");
    expect(skillLabel("Bread Baking")).toBe("Bread Baking");
    expect(categoryLabel("Cooking Arts")).toBe("Cooking Arts");
  });

  it("fall back to the English name where a locale has no text for the key", () => {
    const { skillLabel } = skillLabelsFor(translatorFor("xx", "noSuchNamespace"));
    expect(skillLabel("Critical Thinking")).toBe("Critical Thinking");
  });
});
