// What the privacy policy and the terms share: the heading with its date, lists taken whole from the
// table, and the elements their rich texts embed.
import type { ReactNode } from "react";
import { Link } from "react-router";
import type { RichParams, Translator } from "../../i18n";
import { MailLink } from "../shared";

export function LegalHeading({ title, updated }: { title: string; updated: string }) {
  return (
    <header className="flex flex-col gap-2">
      <h1 className="text-4xl font-light tracking-tight">{title}</h1>
      <p className="text-sm text-zinc-500">{updated}</p>
    </header>
  );
}

/** A list of the table, item by item; anything but texts is left out. */
export function textList(t: Translator, key: string): string[] {
  const value = t.raw(key);
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : [];
}

/** A fixed list of texts or rich texts, which keep their places. */
export function BulletList({ items }: { items: readonly ReactNode[] }) {
  return (
    <ul className="flex list-disc flex-col gap-1.5 ps-5">
      {items.map((item, index) => (
        <li key={index}>{item}</li>
      ))}
    </ul>
  );
}

/** "{email}" as a mail link to `address`, "<term>" emphasised, "<link>" to the account page. */
export function legalParams(address: string): RichParams {
  return {
    email: <MailLink address={address} />,
    term: (chunk) => <strong className="font-medium text-white">{chunk}</strong>,
    link: (chunk) => (
      <Link to="/account" className="text-white underline underline-offset-4 hover:text-zinc-300">
        {chunk}
      </Link>
    ),
  };
}
