// "Danger zone": deleting the account, behind a box that asks once more.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { deleteAccount } from "../accountApi";
import { errorText } from "../accountMessages";
import { AccountSection } from "../AccountSection";
import { MessageLine } from "../MessageLine";
import { noteClass, quietButtonClass } from "../accountStyles";
import { leaveDeletedAccount } from "./signOutDevice";

export function DangerSection() {
  const t = useTranslator("account");
  const [isAsking, setAsking] = useState(false);
  const [isDeleting, setDeleting] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const confirm = () => {
    setDeleting(true);
    setError(null);
    deleteAccount()
      .then(leaveDeletedAccount)
      .catch((failure: unknown) => {
        setError(errorText(failure) || t("danger.failed"));
        setDeleting(false);
      });
  };

  return (
    <AccountSection title={t("sections.danger")}>
      {isAsking ? (
        <div className="flex flex-col gap-3 rounded-2xl border border-red-500/30 bg-red-500/5 p-4">
          <p className="text-sm font-medium text-white">{t("danger.sure")}</p>
          <p className={noteClass}>{t("danger.warning")}</p>
          <div className="flex flex-wrap gap-2">
            <button
              type="button"
              disabled={isDeleting}
              onClick={confirm}
              className="rounded-full bg-red-500 px-4 py-2 text-sm font-medium text-white hover:bg-red-400 disabled:opacity-40"
            >
              {isDeleting ? t("danger.deleting") : t("danger.confirm")}
            </button>
            <button type="button" disabled={isDeleting} onClick={() => setAsking(false)} className={quietButtonClass}>
              {t("cancel")}
            </button>
          </div>
          <MessageLine message={error} />
        </div>
      ) : (
        <div>
          <button type="button" onClick={() => setAsking(true)} className="text-sm text-red-400 hover:text-red-300">
            {t("danger.delete")}
          </button>
        </div>
      )}
    </AccountSection>
  );
}
