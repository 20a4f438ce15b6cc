// A civic category as the dashboard names it: the translated name of a known category, else the raw id.
import { civicCategoryById } from "../../civic";
import type { Translator } from "../../i18n";

export function categoryLabel(t: Translator, id: string): string {
  return civicCategoryById(id) ? t(`civicCat_${id}`) : id;
}
