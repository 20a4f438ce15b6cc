// Government permits at "/permits": the user's applications, applying for a permit and checking a
// permit number.
import { useState } from "react";
import { useTranslator } from "../../i18n";
import { EmptyState, LoadFailure, PageColumn, Placeholder, SignInPrompt } from "../shared";
import { ApplicationCard } from "./ApplicationCard";
import { ApplyDialog } from "./ApplyDialog";
import { usePermits } from "./usePermits";
import { VerifyDialog } from "./VerifyDialog";

const headerButton = "rounded-full border border-white/20 px-4 py-1.5 text-sm text-white hover:border-white/40";

export default function PermitsPage() {
  const t = useTranslator("permits");
  const { signedIn, applications, retry, apply } = usePermits();
  const [dialog, setDialog] = useState<"apply" | "verify" | null>(null);

  if (!signedIn) {
    return <SignInPrompt t={t} textKey="signedOut" />;
  }
  const close = () => setDialog(null);
  return (
    <PageColumn
      title={t("title")}
      subtitle={t("subtitle")}
      aside={
        <div className="flex gap-2">
          <button type="button" onClick={() => setDialog("verify")} className={headerButton}>
            {t("verify")}
          </button>
          <button type="button" onClick={() => setDialog("apply")} className={headerButton}>
            + {t("apply")}
          </button>
        </div>
      }
    >
      {applications.kind === "loading" ? (
        <div role="status" aria-label={t("loading")} className="flex flex-col gap-3">
          <Placeholder className="h-24" />
          <Placeholder className="h-24" />
          <Placeholder className="h-24" />
        </div>
      ) : applications.kind === "failed" ? (
        <LoadFailure message={t("loadFailed")} onRetry={retry} />
      ) : applications.value.length === 0 ? (
        <EmptyState title={t("emptyTitle")} description={t("emptyDescription")} action={{ label: t("applyForPermit"), onClick: () => setDialog("apply") }} />
      ) : (
        <ul className="flex flex-col gap-3">
          {applications.value.map((application) => (
            <ApplicationCard key={application.id} application={application} t={t} />
          ))}
        </ul>
      )}
      {dialog === "apply" ? <ApplyDialog apply={apply} onClose={close} t={t} /> : null}
      {dialog === "verify" ? <VerifyDialog onClose={close} t={t} /> : null}
    </PageColumn>
  );
}
