// The files picked for a report, each with its kind's tag and a way to remove it.
import { useRef } from "react";
import type { Translator } from "../../i18n";
import { attachmentTag, kAttachmentTypes } from "./attachments";

export function AttachmentsField({ files, onChange, t }: { files: File[]; onChange: (files: File[]) => void; t: Translator }) {
  const picker = useRef<HTMLInputElement>(null);
  return (
    <div className="flex flex-col gap-2">
      <div className="flex items-center justify-between">
        <span className="text-xs uppercase tracking-wider text-zinc-400">{t("attachments")}</span>
        <button type="button" onClick={() => picker.current?.click()} className="text-xs text-zinc-300 hover:text-white">
          + {t("addFile")}
        </button>
        <input
          ref={picker}
          type="file"
          multiple
          accept={kAttachmentTypes}
          className="hidden"
          onChange={(e) => {
            const picked = [...(e.target.files ?? [])];
            e.target.value = "";
            if (picked.length > 0) onChange([...files, ...picked]);
          }}
        />
      </div>
      {files.length === 0 ? (
        <p className="text-xs text-zinc-500">{t("attachmentsHint")}</p>
      ) : (
        <>
          <ul className="flex flex-col gap-1">
            {files.map((file, index) => (
              <li key={`${file.name}-${index}`} className="flex items-center gap-2 rounded-lg bg-white/5 px-3 py-1.5 text-xs">
                <span className="rounded bg-white/10 px-1.5 py-0.5 font-mono text-[10px] text-zinc-300">
                  {t(`tag${attachmentTag(file.type)}`)}
                </span>
                <span className="flex-1 truncate text-zinc-200">{file.name}</span>
                <button
                  type="button"
                  onClick={() => onChange(files.filter((_, at) => at !== index))}
                  className="text-zinc-500 hover:text-white"
                >
                  {t("remove")}
                </button>
              </li>
            ))}
          </ul>
          <p className="text-xs text-amber-300/80">{t("attachmentsStayLocal")}</p>
        </>
      )}
    </div>
  );
}
