// Markdown written by the model or sent by the server, shown in the page. Raw HTML is dropped and unsafe
// addresses are emptied, because a page script can reach every native command. A link opens outside
// the app through the shell's opener, and only a web, mail or phone address is a link at all: anything
// else (a script, a file, a data address, one of the app's own routes) is shown as its text, so no
// link in such text can ever navigate the app's window.
import type { MouseEvent, ReactNode } from "react";
import ReactMarkdown, { defaultUrlTransform, type Components } from "react-markdown";
import { isOpenableLink, openExternal } from "../native";

function openLink(event: MouseEvent<HTMLAnchorElement>, href: string): void {
  event.preventDefault();
  openExternal(href);
}

function MarkdownLink({ href, children }: { href?: string; children?: ReactNode }) {
  if (href === undefined || !isOpenableLink(href)) return <span>{children}</span>;
  return (
    <a href={href} onClick={(event) => openLink(event, href)} className="text-sky-300 underline" rel="noreferrer">
      {children}
    </a>
  );
}

// The renderer's own rule empties every scheme it does not know, phone numbers among them.
function keptAddress(url: string): string {
  return isOpenableLink(url) ? url : defaultUrlTransform(url);
}

const components: Components = {
  h1: ({ children }) => <h1 className="text-2xl font-light text-white">{children}</h1>,
  h2: ({ children }) => <h2 className="mt-2 text-lg font-medium text-white">{children}</h2>,
  h3: ({ children }) => <h3 className="text-base font-medium text-white">{children}</h3>,
  ul: ({ children }) => <ul className="flex list-disc flex-col gap-1 pl-5">{children}</ul>,
  ol: ({ children }) => <ol className="flex list-decimal flex-col gap-1 pl-5">{children}</ol>,
  blockquote: ({ children }) => <blockquote className="border-l-2 border-white/20 pl-3 text-zinc-400">{children}</blockquote>,
  code: ({ children }) => <code className="rounded bg-white/10 px-1 text-[0.85em]">{children}</code>,
  pre: ({ children }) => <pre className="overflow-x-auto rounded-xl bg-white/5 p-3">{children}</pre>,
  img: ({ src, alt }) => <img src={src} alt={alt ?? ""} className="max-w-full rounded-xl" />,
  a: ({ href, children }) => <MarkdownLink href={href}>{children}</MarkdownLink>,
};

export function Markdown({ text }: { text: string }) {
  return (
    <div className="flex flex-col gap-3 text-sm leading-relaxed text-zinc-200">
      <ReactMarkdown skipHtml urlTransform={keptAddress} components={components}>
        {text}
      </ReactMarkdown>
    </div>
  );
}
