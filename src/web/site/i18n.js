// The page's language and decimal mark, both from the browser: the first of its languages that
// the program speaks, and the mark its number formatting writes for the first of them.

import PAGE_TEXTS from './i18n/page.json';

export const LANGUAGES = ['en', 'de', 'fr', 'es'];

export function chooseLanguage(browserLanguages) {
  for (const tag of browserLanguages) {
    const base = String(tag).toLowerCase().split('-')[0];
    if (LANGUAGES.includes(base)) return base;
  }
  return 'en';
}

export function decimalMark(browserLanguages) {
  const parts = new Intl.NumberFormat(browserLanguages[0] || 'en').formatToParts(1.5);
  const decimal = parts.find((part) => part.type === 'decimal');
  return decimal && decimal.value === ',' ? ',' : '.';
}

// The window's translations ({context: {English: text}}) and the page's own texts
// ({English: {de: text, ...}}) for one language.
export class Texts {
  constructor(language, window, page) {
    this.language = language;
    this.window = window;
    this.page = page;
  }

  // A text of the window, by its context; the English text where there is no translation.
  tr(context, english) {
    const found = this.window[context] && this.window[context][english];
    return found || english;
  }

  // A window text with its mnemonic's "&" taken out.
  plain(context, english) {
    return this.tr(context, english).replace(/&(.)/g, '$1');
  }

  // A text only the page has.
  own(english, ...parts) {
    const entry = this.page[english];
    let text = (entry && entry[this.language]) || english;
    parts.forEach((part, i) => {
      text = text.replace(`%${i + 1}`, part);
    });
    return text;
  }
}

// The page's own texts alone, for a start-up that failed before the window's were read.
export function pageTexts(language) {
  return new Texts(language, {}, PAGE_TEXTS);
}

export async function loadTexts(language) {
  const windowJson = language === 'en' ? '{}' : await fetch(`i18n/${language}.json`).then((response) => response.text());
  const texts = new Texts(language, JSON.parse(windowJson), PAGE_TEXTS);
  // As read, for the calculator's own translation.
  texts.windowJson = windowJson;
  return texts;
}
