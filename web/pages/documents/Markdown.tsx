// A document's Markdown. Raw HTML is dropped and unsafe addresses are emptied, because a page script
// can reach every native command; links open outside the app, never in its window.
import type { MouseEvent } from "react";
import ReactMarkdown, { defaultUrlTransform, type Components } from "react-markdown";
import { openExternal } from "../../app";

function openLink(event: MouseEvent<HTMLAnchorElement>, href: string | undefined): void {
  event.preventDefault();
  if (href) openExternal(href);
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
  a: ({ href, children }) => (
    <a href={href} onClick={(event) => openLink(event, href)} className="text-sky-300 underline" rel="noreferrer">
      {children}
    </a>
  ),
};

export function Markdown({ text }: { text: string }) {
  return (
    <div className="flex flex-col gap-3 text-sm leading-relaxed text-zinc-200">
      <ReactMarkdown skipHtml urlTransform={defaultUrlTransform} components={components}>
        {text}
      </ReactMarkdown>
    </div>
  );
}
