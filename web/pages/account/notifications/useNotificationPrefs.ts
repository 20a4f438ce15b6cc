// The SMS and e-mail switches: each press moves at once and saves the whole record; "Saved" follows
// a save that went through, and a failed save is silent.
import { useState } from "react";
import { useFlash } from "../../shared";
import { savePrefs, type NotificationPrefs } from "../accountApi";
import { reportDropped } from "../../../logging";

const savedMs = 2500;

export function useNotificationPrefs(initial: NotificationPrefs) {
  const [prefs, setPrefs] = useState(initial);
  const [isSaving, setSaving] = useState(false);
  const [saved, showSaved] = useFlash(savedMs);

  const toggle = (key: keyof NotificationPrefs, on: boolean) => {
    const next = { ...prefs, [key]: on };
    setPrefs(next);
    setSaving(true);
    savePrefs(next)
      .then(() => showSaved(true))
      .catch(reportDropped("useNotificationPrefs: savePrefs"))
      .finally(() => setSaving(false));
  };

  return { prefs, isSaving, isSaved: saved !== null, toggle };
}
