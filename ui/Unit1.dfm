object Form1: TForm1
  Left = 197
  Top = 121
  Width = 785
  Height = 387
  BorderIcons = [biSystemMenu, biMinimize, biMaximize]
  BorderStyle = bsSizeable
  Caption = 'Тепловые явления'
  AccessibleDescription = 'Упражнение: сколько топлива нужно сжечь, чтобы нагреть воду'
  Color = clMoneyGreen
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -16
  Font.Name = 'Tahoma'
  Font.Style = []
  Position = poDesigned
  WindowState = wsNormal
  Scaled = True
  AutoScroll = True
  Visible = True
  PixelsPerInch = 96
  TextHeight = 19
  object lbl1: TLabel
    Left = 8
    Top = 32
    Width = 789
    Height = 19
    Caption = 'Сколько                        нужно сжечь, чтобы нагреть воду массой             кг на             град. С ?'
    AccessibleDescription = 'Вопрос задачи: в нём выбирают вид топлива, массу воды и на сколько градусов её нагреть'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object lbl2: TLabel
    Left = 24
    Top = 216
    Width = 116
    Height = 19
    Caption = 'Введите ответ: '
    AccessibleDescription = 'Подпись к полю ответа'
  end
  object lbl4: TLabel
    Left = 280
    Top = 225
    Width = 15
    Height = 19
    Caption = '   '
    AccessibleDescription = 'Итог проверки: верно или неверно'
    Color = clMoneyGreen
    ParentColor = False
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clRed
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = []
    ParentFont = False
  end
  object lbl5: TLabel
    Left = 200
    Top = 276
    Width = 25
    Height = 20
    Caption = '   '
    AccessibleDescription = 'Правильный ответ, который показывает проверка'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clMaroon
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = []
    ParentFont = False
  end
  object img1: TImage
    Left = 560
    Top = 144
    Width = 145
    Height = 153
    AccessibleName = 'котелок над костром'
    AccessibleDescription = 'Рисунок: чёрный котелок висит над горящим костром'
  end
  object btn1: TButton
    Left = 16
    Top = 272
    Width = 153
    Height = 25
    Caption = 'Проверить'
    AccessibleDescription = 'Проверяет ваш ответ: показывает правильный ответ и пишет, верно или неверно'
    TabOrder = 0
    OnClick = btn1Click
  end
  object edt1: TEdit
    Left = 152
    Top = 216
    Width = 97
    Height = 27
    Color = clWindow
    TabOrder = 1
    Text = '0'
    AccessibleName = 'ваш ответ, кг'
    AccessibleDescription = 'Сколько килограммов топлива нужно сжечь; вводятся только цифры'
    OnKeyPress = edt1KeyPress
  end
  object edt2: TEdit
    Left = 556
    Top = 32
    Width = 45
    Height = 27
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    Color = clWindow
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 2
    Text = '1'
    AccessibleName = 'масса воды, кг'
    AccessibleDescription = 'Сколько нужно сжечь, чтобы нагреть воду массой кг на град. С ?'
    OnKeyPress = edt2KeyPress
  end
  object edt3: TEdit
    Left = 664
    Top = 32
    Width = 41
    Height = 27
    Color = clWindow
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -16
    Font.Name = 'Tahoma'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 3
    Text = '1'
    AccessibleName = 'на сколько градусов нагреть'
    AccessibleDescription = 'Сколько нужно сжечь, чтобы нагреть воду массой кг на град. С ?'
    OnKeyPress = edt3KeyPress
  end
  object cbb1: TComboBox
    Left = 88
    Top = 32
    Width = 97
    Height = 27
    Style = csDropDownList
    Color = clWindow
    DropDownCount = 8
    ItemHeight = 19
    ItemIndex = 0
    TabOrder = 4
    Text = 'Дров'
    AccessibleName = 'вид топлива'
    AccessibleDescription = 'Сколько нужно сжечь, чтобы нагреть воду массой кг на град. С ?'
    Items.Strings = (
      'Дров'
      'Угля'
      'Нефти'
      'Спирта'
      'Киросина'
      'Пороха')
  end
end
