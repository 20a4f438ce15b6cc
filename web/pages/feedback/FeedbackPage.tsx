// Civic feedback at "/feedback": report an issue to the authorities of a place, and the reports sent
// from this device. A dashboard link may preselect the category and the country.
import { useState } from "react";
import { useSearchParams } from "react-router";
import { useHasAuthToken } from "../../api";
import { civicCategoryById } from "../../civic";
import { useTranslator, type Translator } from "../../i18n";
import { PageColumn, PageTabs, SignInPrompt } from "../shared";
import { AttachmentsField } from "./AttachmentsField";
import { CategoryTiles } from "./CategoryTiles";
import { canSubmitFeedback, type FeedbackForm } from "./feedbackReport";
import { fieldClass, labelClass } from "./formStyles";
import { LocationFields } from "./LocationFields";
import { ReportsList } from "./ReportsList";
import { useFeedback, type FeedbackHistory, type SendOutcome } from "./useFeedback";
import { useFeedbackLocation, type FeedbackLocation } from "./useFeedbackLocation";
import { reportFailure } from "../../logging";

const kTitleMax = 200;
const kDescriptionMax = 1000;

interface Draft {
  categoryId: string;
  subcategoryIndex: number | null;
  title: string;
  description: string;
  files: File[];
}

const emptyDraft: Draft = { categoryId: "", subcategoryIndex: null, title: "", description: "", files: [] };

function SubmitForm({ location, feedback, linkCategory, t }: {
  location: FeedbackLocation;
  feedback: FeedbackHistory;
  linkCategory: string;
  t: Translator;
}) {
  const [draft, setDraft] = useState<Draft>({ ...emptyDraft, categoryId: linkCategory });
  const [problem, setProblem] = useState<Exclude<SendOutcome, "sent"> | null>(null);
  const form: FeedbackForm = {
    country: location.choice.country,
    state: location.choice.stateName,
    city: location.choice.city,
    categoryId: draft.categoryId,
    subcategoryIndex: draft.subcategoryIndex,
    title: draft.title,
    description: draft.description,
  };
  const submit = () => {
    setProblem(null);
    feedback
      .send(form)
      .then((outcome) => {
        if (outcome === "sent") setDraft(emptyDraft);
        else setProblem(outcome);
      })
      .catch((error: unknown) => {
        reportFailure("FeedbackPage: send", error);
        setProblem("failed");
      });
  };

  return (
    <form
      className="flex flex-col gap-6"
      onSubmit={(e) => {
        e.preventDefault();
        if (canSubmitFeedback(form) && !feedback.sending) submit();
      }}
    >
      <LocationFields location={location} t={t} />
      <CategoryTiles
        categoryId={draft.categoryId}
        subcategoryIndex={draft.subcategoryIndex}
        onCategory={(categoryId) => setDraft({ ...draft, categoryId, subcategoryIndex: null })}
        onSubcategory={(subcategoryIndex) => setDraft({ ...draft, subcategoryIndex })}
        t={t}
      />
      <label className={labelClass}>
        {t("titleLabel")}
        <input
          value={draft.title}
          maxLength={kTitleMax}
          placeholder={t("titlePlaceholder")}
          onChange={(e) => setDraft({ ...draft, title: e.target.value })}
          className={fieldClass}
        />
      </label>
      <label className={labelClass}>
        {t("descriptionLabel")}
        <textarea
          value={draft.description}
          maxLength={kDescriptionMax}
          rows={5}
          placeholder={t("descriptionPlaceholder")}
          onChange={(e) => setDraft({ ...draft, description: e.target.value })}
          className={fieldClass}
        />
        <span className="self-end normal-case tracking-normal text-zinc-500">
          {draft.description.length}/{kDescriptionMax}
        </span>
      </label>
      <AttachmentsField files={draft.files} onChange={(files) => setDraft({ ...draft, files })} t={t} />
      {problem !== null ? (
        <p role="alert" className="text-sm text-red-400">
          {t(problem === "refused" ? "refused" : "failed")}
        </p>
      ) : null}
      {feedback.thanked ? (
        <p role="status" className="text-sm text-emerald-400">
          {t("thanks")}
        </p>
      ) : null}
      <button
        type="submit"
        disabled={!canSubmitFeedback(form) || feedback.sending}
        className="self-start rounded-full bg-white px-6 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200 disabled:opacity-40"
      >
        {feedback.sending ? t("submitting") : t("submit")}
      </button>
    </form>
  );
}

export default function FeedbackPage() {
  const t = useTranslator("civicFeedback");
  const signedIn = useHasAuthToken();
  const [params] = useSearchParams();
  const [tab, setTab] = useState("submit");
  const location = useFeedbackLocation(signedIn, params.get("country"));
  const feedback = useFeedback(signedIn);
  const linkCategory = civicCategoryById(params.get("category") ?? "")?.id ?? "";

  if (!signedIn) {
    return <SignInPrompt t={t} textKey="signedOut" />;
  }
  return (
    <PageColumn title={t("title")} subtitle={t("subtitle")}>
      <PageTabs
        tabs={[
          { id: "submit", label: t("tabSubmit") },
          { id: "reports", label: t("tabReports") },
        ]}
        active={tab}
        onChange={setTab}
      />
      {tab === "submit" ? (
        <SubmitForm location={location} feedback={feedback} linkCategory={linkCategory} t={t} />
      ) : (
        <ReportsList history={feedback.history} t={t} />
      )}
    </PageColumn>
  );
}
