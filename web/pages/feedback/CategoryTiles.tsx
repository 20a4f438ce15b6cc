// The 20 issue categories as tiles, and the chosen one's five sub-categories.
import { civicCategories, civicCategoryById } from "../../civic";
import type { Translator } from "../../i18n";

interface CategoryTilesProps {
  categoryId: string;
  subcategoryIndex: number | null;
  onCategory: (id: string) => void;
  onSubcategory: (index: number | null) => void;
  t: Translator;
}

export function CategoryTiles({ categoryId, subcategoryIndex, onCategory, onSubcategory, t }: CategoryTilesProps) {
  const chosen = civicCategoryById(categoryId);
  return (
    <>
      <fieldset className="flex flex-col gap-3">
        <legend className="mb-3 text-xs uppercase tracking-wider text-zinc-400">{t("issueType")}</legend>
        <div className="grid gap-2 sm:grid-cols-2 lg:grid-cols-4">
          {civicCategories.map((category) => {
            const isChosen = category.id === categoryId;
            return (
              <button
                key={category.id}
                type="button"
                aria-pressed={isChosen}
                onClick={() => onCategory(category.id)}
                style={isChosen ? { borderColor: category.color } : undefined}
                className={`flex flex-col gap-1 rounded-xl border p-3 text-left transition-colors ${
                  isChosen ? "bg-white/10" : "border-white/10 hover:border-white/25"
                }`}
              >
                <span className="text-sm text-white">
                  <span aria-hidden="true" className="mr-1.5">
                    {category.icon}
                  </span>
                  {t(`cat_${category.id}_name`)}
                </span>
                <span className="text-xs leading-snug text-zinc-500">{t(`cat_${category.id}_desc`)}</span>
              </button>
            );
          })}
        </div>
      </fieldset>
      {chosen !== undefined ? (
        <fieldset className="flex flex-col gap-3">
          <legend className="mb-3 text-xs uppercase tracking-wider text-zinc-400">{t("moreSpecific")}</legend>
          <div className="flex flex-wrap gap-2">
            {chosen.subcategories.map((_, index) => {
              const isChosen = index === subcategoryIndex;
              return (
                <button
                  key={index}
                  type="button"
                  aria-pressed={isChosen}
                  onClick={() => onSubcategory(isChosen ? null : index)}
                  className={`rounded-full border px-3 py-1 text-xs transition-colors ${
                    isChosen ? "border-white bg-white text-black" : "border-white/15 text-zinc-300 hover:border-white/30"
                  }`}
                >
                  {t(`sub_${chosen.id}_${index}`)}
                </button>
              );
            })}
          </div>
        </fieldset>
      ) : null}
    </>
  );
}
