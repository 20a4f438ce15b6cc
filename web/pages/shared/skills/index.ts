// What other folders may use of the skill module: the taxonomy, its descriptions and labels, and the wheel.
export { SKILL_DESCRIPTIONS } from "./skillDescriptions";
export { skillLabelsFor, useSkillLabels, type SkillLabels } from "./skillLabels";
export { categoryNamed, categoryOfSkill, SKILL_CATEGORIES, type SkillCategory } from "./skillTaxonomy";
export { SkillWheel, type SkillWheelProps } from "./SkillWheel";
