// The skill wheel: categories in an inner ring, skills in an outer ring, the person's own skills
// raised and lit. It keeps the selected category and what is under the pointer; the open skill is
// its caller's.
import { useMemo, useState } from "react";
import { useTranslator } from "../../../i18n";
import { useSkillLabels } from "./skillLabels";
import { SKILL_CATEGORIES } from "./skillTaxonomy";
import {
  arcPath,
  categorySegments,
  centreDiscRadius,
  skillSegments,
  wheelCentre,
  wheelViewBox,
  type SkillSegment,
} from "./wheelGeometry";

export interface SkillWheelProps {
  /** Lower-cased names of the skills the person has. */
  userSkillNames: ReadonlySet<string>;
  onSkillClick: (name: string, category: string) => void;
  onBackgroundClick?: () => void;
  showLegend?: boolean;
  maxWidth?: string;
  selectedSkill?: string | null;
}

const captionWidth = 220;
const captionHeight = 26;
const captionTop = 414;
const labelSize = 7.5;

function skillOpacity(segment: SkillSegment, isHovered: boolean, isSelected: boolean): number {
  if (segment.isOwned) return 0.95;
  return isHovered || isSelected ? 0.75 : 0.28;
}

function categoryOpacity(isHovered: boolean, isDimmed: boolean): number {
  if (isDimmed) return 0.15;
  return isHovered ? 0.85 : 0.6;
}

export function SkillWheel({
  userSkillNames,
  onSkillClick,
  onBackgroundClick,
  showLegend = false,
  maxWidth = "420px",
  selectedSkill = null,
}: SkillWheelProps) {
  const t = useTranslator("skillWheel");
  const { skillLabel, categoryLabel } = useSkillLabels();
  const [selectedCategory, setSelectedCategory] = useState<string | null>(null);
  const [hoveredSkill, setHoveredSkill] = useState<SkillSegment | null>(null);
  const [hoveredCategory, setHoveredCategory] = useState<string | null>(null);

  const categories = useMemo(() => categorySegments(SKILL_CATEGORIES), []);
  const skills = useMemo(
    () => skillSegments(SKILL_CATEGORIES, selectedCategory, userSkillNames),
    [selectedCategory, userSkillNames],
  );

  const toggleCategory = (name: string) => {
    setSelectedCategory((current) => (current === name ? null : name));
    onBackgroundClick?.();
  };
  const clearSelection = () => {
    setSelectedCategory(null);
    onBackgroundClick?.();
  };

  const caption = (() => {
    if (hoveredSkill) {
      const label = skillLabel(hoveredSkill.name);
      return hoveredSkill.isOwned ? t("ownedSkill", { label }) : t("exploreSkill", { label });
    }
    const category = SKILL_CATEGORIES.find((candidate) => candidate.name === hoveredCategory);
    return category ? t("categoryCount", { label: categoryLabel(category.name), count: category.children.length }) : null;
  })();

  return (
    <div className="mx-auto flex w-full flex-col items-center gap-3" style={{ maxWidth }}>
      <svg viewBox={wheelViewBox} className="h-auto w-full select-none" role="group" aria-label={t("wheelLabel")}>
        {categories.map(({ category, ...arc }) => (
          <path
            key={category.key}
            d={arcPath(arc)}
            fill={category.color}
            opacity={categoryOpacity(
              hoveredCategory === category.name,
              selectedCategory !== null && selectedCategory !== category.name,
            )}
            role="button"
            aria-label={categoryLabel(category.name)}
            aria-pressed={selectedCategory === category.name}
            className="cursor-pointer transition-opacity"
            onClick={() => toggleCategory(category.name)}
            onMouseEnter={() => setHoveredCategory(category.name)}
            onMouseLeave={() => setHoveredCategory(null)}
          />
        ))}
        {skills.map((segment, index) => {
          const isSelected = selectedSkill !== null && segment.name === selectedSkill;
          const glows = segment.isOwned || isSelected;
          return (
            <path
              key={`${segment.category.key}-${index}`}
              d={arcPath(segment)}
              fill={segment.category.color}
              opacity={skillOpacity(segment, hoveredSkill === segment, isSelected)}
              style={glows ? { filter: `drop-shadow(0 0 4px ${segment.category.color})` } : undefined}
              role="button"
              aria-label={skillLabel(segment.name)}
              data-owned={segment.isOwned ? "true" : undefined}
              className="cursor-pointer transition-opacity"
              onClick={() => onSkillClick(segment.name, segment.category.name)}
              onMouseEnter={() => setHoveredSkill(segment)}
              onMouseLeave={() => setHoveredSkill(null)}
            />
          );
        })}
        {skills.map((segment, index) =>
          segment.label ? (
            <text
              key={`label-${index}`}
              x={segment.label.x}
              y={segment.label.y}
              textAnchor={segment.label.anchor}
              dominantBaseline="middle"
              fontSize={labelSize}
              fill="#ffffff"
              fillOpacity={segment.isOwned ? 1 : 0.45}
              pointerEvents="none"
            >
              {skillLabel(segment.name)}
            </text>
          ) : null,
        )}
        <g role="button" aria-label={t("reset")} className="cursor-pointer" onClick={clearSelection}>
          <circle cx={wheelCentre.x} cy={wheelCentre.y} r={centreDiscRadius} fill="#000000" />
          {selectedCategory === null ? (
            <text x={wheelCentre.x} y={wheelCentre.y} textAnchor="middle" dominantBaseline="middle" fontSize={8} fill="#ffffff">
              {t("centre")}
            </text>
          ) : (
            <>
              <text x={wheelCentre.x} y={wheelCentre.y - 4} textAnchor="middle" fontSize={7} fill="#ffffff">
                {categoryLabel(selectedCategory).split(/\s+/)[0]}
              </text>
              <text x={wheelCentre.x} y={wheelCentre.y + 7} textAnchor="middle" fontSize={5} fill="#ffffff" fillOpacity={0.6}>
                {t("reset")}
              </text>
            </>
          )}
        </g>
        {caption !== null ? (
          <g pointerEvents="none">
            <rect
              x={wheelCentre.x - captionWidth / 2}
              y={captionTop}
              width={captionWidth}
              height={captionHeight}
              rx={captionHeight / 2}
              fill="#18181b"
              stroke="#3f3f46"
            />
            <text
              x={wheelCentre.x}
              y={captionTop + captionHeight / 2}
              textAnchor="middle"
              dominantBaseline="middle"
              fontSize={9}
              fill="#ffffff"
            >
              {caption}
            </text>
          </g>
        ) : null}
      </svg>
      {showLegend ? (
        <div className="flex flex-wrap justify-center gap-2">
          {SKILL_CATEGORIES.map((category) => (
            <button
              key={category.key}
              type="button"
              aria-pressed={selectedCategory === category.name}
              onClick={() => toggleCategory(category.name)}
              className="flex items-center gap-1.5 rounded-full border border-white/10 px-2.5 py-1 text-xs text-zinc-300 hover:border-white/30 aria-pressed:border-white/50 aria-pressed:text-white"
            >
              <span className="h-2 w-2 rounded-full" style={{ backgroundColor: category.color }} />
              {categoryLabel(category.name)}
            </button>
          ))}
        </div>
      ) : null}
    </div>
  );
}
