// The person at the top of the profile: avatar, name, bio and location, edited in place, and "Share".
import { useState } from "react";
import { useTranslator } from "../../i18n";
import { Field } from "./Field";
import { initialsOf } from "./initials";
import type { Identity } from "./profileRecords";
import { linkButtonClass, primaryButtonClass, quietButtonClass } from "./profileStyles";

export interface IdentityCardProps {
  identity: Identity | null;
  /** The editor's fields when it is open (pre-filled by a suggestion, or the identity itself). */
  draft: Identity | null;
  onEdit: (draft: Identity) => void;
  onClose: () => void;
  onSave: (identity: Identity) => Promise<void>;
  isSaved: boolean;
  shareLink: string | null;
  onShare: () => void;
}

function Editor({ draft, onClose, onSave }: Pick<IdentityCardProps, "onClose" | "onSave"> & { draft: Identity }) {
  const t = useTranslator("profile");
  const [form, setForm] = useState(draft);
  const [isSaving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const set = (key: keyof Identity) => (value: string) => setForm((current) => ({ ...current, [key]: value }));
  return (
    <form
      className="flex w-full flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        setSaving(true);
        setError(null);
        onSave(form)
          .then(onClose)
          .catch((failure: unknown) => {
            setError((failure instanceof Error ? failure.message : typeof failure === "string" ? failure : "") || t("identity.failed"));
            setSaving(false);
          });
      }}
    >
      <Field label={t("identity.name")} placeholder={t("identity.nameHint")} value={form.name} onType={set("name")} />
      <Field label={t("identity.bio")} placeholder={t("identity.bioHint")} rows={2} value={form.bio} onType={set("bio")} />
      <Field label={t("identity.location")} placeholder={t("identity.locationHint")} value={form.location} onType={set("location")} />
      {error ? (
        <p role="alert" className="text-sm text-red-400">
          {error}
        </p>
      ) : null}
      <div className="flex gap-2">
        <button type="submit" disabled={isSaving} className={primaryButtonClass}>
          {isSaving ? t("saving") : t("save")}
        </button>
        <button type="button" onClick={onClose} className={quietButtonClass}>
          {t("cancel")}
        </button>
      </div>
    </form>
  );
}

export function IdentityCard({ identity, draft, onEdit, onClose, onSave, isSaved, shareLink, onShare }: IdentityCardProps) {
  const t = useTranslator("profile");
  const name = identity?.name ?? "";
  return (
    <div className="flex flex-col gap-4 sm:flex-row sm:items-start">
      {identity === null ? (
        <div className="h-16 w-16 shrink-0 animate-pulse rounded-full bg-white/10" aria-hidden="true" />
      ) : (
        <div
          role="img"
          aria-label={t("identity.avatar", { name: name || t("identity.user") })}
          className="flex h-16 w-16 shrink-0 items-center justify-center rounded-full bg-gradient-to-br from-violet-400 to-sky-400 text-lg font-semibold text-black"
        >
          {initialsOf(name)}
        </div>
      )}
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        {identity === null ? (
          <>
            <div className="h-6 w-40 animate-pulse rounded bg-white/10" aria-hidden="true" />
            <div className="h-4 w-64 animate-pulse rounded bg-white/5" aria-hidden="true" />
          </>
        ) : draft ? (
          <Editor draft={draft} onClose={onClose} onSave={onSave} />
        ) : (
          <>
            <div className="flex items-center gap-3">
              <h2 className="truncate text-2xl font-semibold text-white">{name || t("identity.noName")}</h2>
              {isSaved ? <span className="text-xs text-emerald-400">{t("saved")}</span> : null}
            </div>
            {identity.bio ? <p className="text-sm text-zinc-300">{identity.bio}</p> : null}
            {identity.location ? <p className="text-xs text-zinc-500">{identity.location}</p> : null}
            <div className="mt-2 flex gap-3">
              <button type="button" onClick={() => onEdit(identity)} className={linkButtonClass}>
                {t("edit")}
              </button>
              <button type="button" disabled={shareLink === null} onClick={onShare} aria-label={t("share.label")} className={linkButtonClass}>
                {t("share.button")}
              </button>
            </div>
          </>
        )}
      </div>
    </div>
  );
}
