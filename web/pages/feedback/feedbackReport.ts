// A civic report: the body the server files and the entry the local history keeps of it.
import { civicCategoryById, reportCountryCode } from "../../civic";
import { parseRecordList, textOf } from "../shared";
import { isRecord } from "../../decode";

export const kFeedbackHistoryKey = "feedback_history";

export interface FeedbackReport {
  /** The submission time in milliseconds, as text. */
  id: string;
  /** The category's English name. */
  category: string;
  subcategory?: string;
  title: string;
  description: string;
  submittedAt: string;
  status: string;
}

export interface FeedbackForm {
  /** Two-letter ISO code. */
  country: string;
  /** The state's name, "" for none. */
  state: string;
  city: string;
  categoryId: string;
  /** The sub-category's index in its category, or null. */
  subcategoryIndex: number | null;
  title: string;
  description: string;
}

function subcategoryOf(form: FeedbackForm): string | undefined {
  if (form.subcategoryIndex === null) return undefined;
  return civicCategoryById(form.categoryId)?.subcategories[form.subcategoryIndex];
}

export function canSubmitFeedback(form: FeedbackForm): boolean {
  return (
    civicCategoryById(form.categoryId) !== undefined &&
    form.title.trim() !== "" &&
    form.description.trim() !== "" &&
    form.country !== ""
  );
}

export function feedbackBody(form: FeedbackForm): Record<string, string> {
  const body: Record<string, string> = { country: reportCountryCode(form.country) };
  if (form.state !== "") body.state = form.state;
  if (form.city !== "") body.city = form.city;
  body.category = form.categoryId;
  const subcategory = subcategoryOf(form);
  if (subcategory !== undefined) body.subcategory = subcategory;
  body.title = form.title.trim();
  body.description = form.description.trim();
  return body;
}

export function reportOf(form: FeedbackForm, now: Date): FeedbackReport {
  const report: FeedbackReport = {
    id: String(now.getTime()),
    category: civicCategoryById(form.categoryId)?.name ?? form.categoryId,
    title: form.title.trim(),
    description: form.description.trim(),
    submittedAt: now.toISOString(),
    status: "submitted",
  };
  const subcategory = subcategoryOf(form);
  if (subcategory !== undefined) report.subcategory = subcategory;
  return report;
}

function storedReportOf(value: unknown): FeedbackReport | null {
  if (!isRecord(value) || textOf(value, "id") === "" || textOf(value, "title") === "") return null;
  const report: FeedbackReport = {
    id: textOf(value, "id"),
    category: textOf(value, "category"),
    title: textOf(value, "title"),
    description: textOf(value, "description"),
    submittedAt: textOf(value, "submittedAt"),
    status: textOf(value, "status") || "submitted",
  };
  const subcategory = textOf(value, "subcategory");
  if (subcategory !== "") report.subcategory = subcategory;
  return report;
}

export function parseHistory(text: string): FeedbackReport[] {
  return parseRecordList(text)
    .map(storedReportOf)
    .filter((report): report is FeedbackReport => report !== null);
}
